// Searches of the later groups, not written yet: they find nothing. Removed as each lands.
#include "solver/LogicSearch.h"
namespace solver::search {
bool ForcingChain(const Candidates&, Step&) {
    return false;
}
}  // namespace solver::search
