#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

/// An open binary file of little-endian values, smaller than 2 GiB. Names are UTF-8; a "zip::" URL
/// names a file inside an archive, which can be read but not written. A file whose size the system
/// does not report (as those of /proc) is read whole on opening, as an archive's files are.
///
/// Models name their textures by paths from the artist's machine. So the folder of the model that
/// was opened last is kept as the *resource directory*, where such files are looked for too.
class File {
public:
    /// Null, silently, when `name` is not a readable file. A pipe or a device, which may never
    /// end, is refused, as is a file past `platform::kLargestReadFile`.
    static std::unique_ptr<File> ReadFile(const std::string& name);
    /// Turns the backslashes in `name` into slashes, makes its folder (if it names one) the
    /// resource directory and opens it. Null and an error line on failure.
    static std::unique_ptr<File> ReadResourceFile(std::string& name);
    /// Creates or empties the file. Null and an error line on failure.
    static std::unique_ptr<File> WriteFile(const std::string& name);
    /// Closes the file as dropping it does, and tells whether every write reached it.
    static bool CloseFile(std::unique_ptr<File> file);

    /// The path under which `name` opens: itself, or else its last component in the resource
    /// directory. Empty, with an error line, when neither does.
    static std::string ResourceFilePath(std::string name);

    /// A file opened for writing reads nothing: its reads give 0 and change nothing.
    enum class Mode { kRead, kWrite };

    /// Takes over an open stream that stands at the first of its `size` bytes.
    File(std::unique_ptr<std::iostream> stream, int size, Mode mode);

    // Bytes missing at the end of the file count as 0.
    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    /// The low half of an eight-byte field.
    std::int32_t ReadLong();
    float ReadFloat();

    /// Reads a 32-bit length, then at most that many bytes, stopping after a line feed. The text
    /// ends at its first zero byte.
    std::string ReadString();
    /// Reads up to a CR or LF, dropping zero bytes. A second CR or LF right after the first belongs
    /// to the same break, so a single empty line between two LFs is passed over.
    std::string ReadLine();
    /// Returns how many whole elements were read.
    std::size_t ReadBytes(void* destination, std::size_t element_size, std::size_t count);
    /// Everything from the position to the end.
    std::vector<std::uint8_t> ReadAll();

    void WriteByte(std::int32_t value);
    void WriteShort(std::int32_t value);
    void WriteInt(std::int32_t value);
    /// Eight bytes, sign-extended.
    void WriteLong(std::int32_t value);
    void WriteFloat(float value);
    /// The text up to its first zero byte, without a length or a terminator.
    void WriteString(std::string_view text);
    /// The text, then CR and LF.
    void WriteLine(std::string_view text);

    /// Moves to `offset` from the start; a negative one is ignored.
    void SeekFile(int offset);
    int FilePos() const { return position_; }
    int FileSize() const { return size_; }
    bool Eof() const { return position_ >= size_; }

private:
    std::size_t BytesLeft() const;
    std::uint32_t ReadUnsigned(std::size_t byte_count);
    void WriteUnsigned(std::uint64_t value, std::size_t byte_count);
    void Write(std::string_view bytes);

    std::unique_ptr<std::iostream> stream_;
    int size_;
    Mode mode_;
    int position_ = 0;
};

/// The contents of a file, or silently nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& name);

/// The contents of a file opened by `File::ReadResourceFile`, or nothing.
std::optional<std::vector<std::uint8_t>> ReadWholeResourceFile(std::string name);

}  // namespace lumora::engine
