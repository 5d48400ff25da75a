// Searches of the later groups, not written yet: they find nothing. Removed as each lands.
#include "solver/LogicSearch.h"
namespace solver::search {
bool Uniqueness(const Candidates&, Technique, Step&) {
    return false;
}
bool AlsXz(const Candidates&, Step&) {
    return false;
}
bool ForcingChain(const Candidates&, Step&) {
    return false;
}
}  // namespace solver::search
