// The translator of the player's language.
#include "res/Translate.h"

#include <atomic>
#include <vector>

namespace {

// Atomic because one thread may be inside Tr while another calls SetTranslator. It starts as null,
// so Tr gives back the source text until a translator is set.
std::atomic<Translator> g_translate{nullptr};

}  // namespace

void SetTranslator(Translator translate) {
    g_translate.store(translate);
}

std::string Tr(const char* context, const char* source, const char* disambiguation) {
    // Read once into a local, so that the null test and the call use the same pointer even when
    // SetTranslator runs between them.
    const Translator translate = g_translate.load();
    return translate == nullptr ? std::string(source) : translate(context, source, disambiguation);
}

std::string Tr(const CText& text) {
    return Tr(text.context, text.source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string filled;
    filled.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // With two arguments, %3 has no value: it falls through and stays in the text as
            // written. %0 never gets this far.
            if (n < values.size()) {
                filled.append(values[n]);
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}
