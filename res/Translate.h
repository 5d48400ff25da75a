// Every word the player reads passes through Tr on its way out, so that the player's language takes the place
// of the Japanese source text. Japanese needs no translator: Tr then gives the source text itself.
//
// The one pattern for a new text (docs/translating.md):
//   Tr("Context", "日本語の原文")                       where the text is used;
//   TR_NOOP("Context", "日本語の原文") and Tr(text)     for a table of texts, marked where it is written;
//   Fill(Tr("Context", "%1行%2列"), {row, column})     where numbers or words go inside a sentence, so that
//                                                      each language puts them where its word order wants.
// lupdate finds the texts by these names (res/translations/CMakeLists.txt tells it the aliases).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text marked for translation where it is written, translated where it is used.
struct CText {
    const char* context;
    const char* source;
};
#define TR_NOOP(context, source) \
    CText {                      \
        context, source          \
    }

// Turns a source text into the player's language; the disambiguation tells two texts with the same source
// apart (nullptr for none).
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation);

// The translator of the player's language, or nullptr for Japanese. Any thread may call Tr meanwhile.
void SetTranslator(Translator translate);

std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr);
std::string Tr(const CText& text);

// The text with %1 .. %9 replaced by the arguments in order, in one pass: an argument's own % signs stay.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
