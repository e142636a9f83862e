/*
 * Gathers typed letters in a buffer and matches all of it against a fixed word.
 */
#include "core/HiddenKeys.h"

namespace vo {

namespace {

bool isAsciiLetter(char32_t key) {
    return (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
}

}  // namespace

bool collectHiddenKey(std::string& buffer, char32_t key) {
    if (isAsciiLetter(key)) buffer.push_back(static_cast<char>(key));
    return buffer == HiddenWord;
}

void endHiddenKeyBlock(std::string& buffer) {
    // A shorter buffer is kept, so a block can grow across calls.
    if (buffer.size() >= KeyBlockLength) buffer.clear();
}

}  // namespace vo
