#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The string functions of the command vocabulary. Lengths and positions count bytes.
namespace lumora::engine::StringHelper {

/// The first `n` bytes, or all there are.
std::string Left(std::string_view text, int n);
/// The last `n` bytes; empty when the text has fewer.
std::string Right(std::string_view text, int n);
/// `n` bytes from the 1-based position `start`; an `n` below 1 takes all the rest.
std::string Mid(std::string_view text, int start, int n);

/// Replaces every `find`. Unless the replacement is the longer of the two, occurrences that arise
/// on the way are replaced as well: "ab" by "b" turns "aab" into "b".
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);

/// The 1-based position of the first `find` at or after the 0-based offset `start`, or 0.
int Instr(std::string_view text, std::string_view find, int start = 0);

/// Whether `text` ends with `ending`, whatever the case of their ASCII letters.
bool HasEnding(std::string_view text, std::string_view ending);

/// Strips spaces and tabs, but not line breaks, from both ends.
std::string Trim(std::string_view text);

/// The low byte of `code`.
std::string Chr(int code);
/// The first byte, from -128 to 127; 0 for an empty text.
int Asc(std::string_view text);
int Len(std::string_view text);

/// The `n`-th field (from 1) between delimiters, or empty. A delimiter at the very start or end of
/// the text opens or closes a field instead of adding an empty one.
std::string Field(std::string_view text, std::string_view delimiter, int n);

/// The pieces between delimiters, empty ones included: always one more than there are delimiters.
std::vector<std::string> Split(std::string_view text, char delimiter);

}  // namespace lumora::engine::StringHelper
