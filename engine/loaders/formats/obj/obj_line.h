#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/loaders/formats/model_data.h"
#include "engine/loaders/formats/text_tokenizer.h"
#include "platform/io/letter_case.h"

namespace lumora::formats {

/// One trimmed line of an OBJ or MTL file: a keyword, then values or a name.
class ObjLine {
public:
    explicit ObjLine(std::string_view line) : text_(line), keyword_(text_.ReadWord()) {}

    bool Is(std::string_view lower_case_keyword) const {
        return platform::SameIgnoringCase(keyword_, lower_case_keyword);
    }

    /// All that follows the keyword, inner blanks included.
    std::string Name() const { return std::string(Trimmed(text_.Rest())); }

    /// Moves to the next value; false when only white space or a comment is left.
    bool SeekValue() {
        text_.Skip();
        return !text_.AtEnd() && text_.Peek() != '#';
    }

    /// The next value, if any. Like `atof`, it ignores what follows the number within the word.
    std::optional<float> NextFloat() {
        if (!SeekValue()) return std::nullopt;
        const float value = FiniteOrZero(text_.ReadNumber());
        text_.ReadWord();
        return value;
    }

    /// The next value, or 0 when the line has no more.
    float ReadFloat() { return NextFloat().value_or(0.0f); }

    TextTokenizer& text() { return text_; }

private:
    TextTokenizer text_;
    std::string_view keyword_;
};

}  // namespace lumora::formats
