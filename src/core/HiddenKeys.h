#pragma once

#include <string>

namespace vo {

// The hidden finish: letters typed on the main window are collected in blocks of eight and
// compared, case and all, with the hidden word.

inline constexpr char HiddenWord[] = "Quorvale";
constexpr std::string::size_type KeyBlockLength = 8;

// Adds `key` to `buffer` when it is an ASCII letter; any other character changes nothing.
// Returns whether the buffer now spells the hidden word, whatever the key: while a finish
// runs the buffer keeps its eight letters, so any character but a letter runs it again.
bool collectHiddenKey(std::string& buffer, char32_t key);

// Empties a buffer that holds a whole block of letters, so that the next block starts afresh.
void endHiddenKeyBlock(std::string& buffer);

}  // namespace vo
