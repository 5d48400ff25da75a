// The program's string table.
#include "res/Strings.h"

std::string LoadResourceString(unsigned id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return "Pelumo のﾊﾞｰｼﾞｮﾝ情報(&A)...";
        default:
            return {};
    }
}
