#include "platform/io/stream.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"
#include "platform/io/path.h"
#include "platform/io/url.h"
#include "tests/support/endless_sources.h"
#include "tests/support/temp_folder.h"

namespace lumora::platform {
namespace {

using namespace std::string_literals;

/// Packs one file into `archive`, a name in `folder`, with the zip program.
void Pack(const test::TempFolder& folder, const std::string& archive, const std::string& name,
          const std::string& content) {
    const test::TempFolder scratch;
    scratch.Write(name, content);
    const ScopedWorkingDirectory inside(scratch.path().string());
    const std::string command = "zip -q '" + folder.PathOf(archive) + "' '" + name + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string FirstLine(const std::string& url) {
    const auto stream = ReadStream(url);
    return stream ? stream->ReadLine() : "(null)";
}

/// Every kind of stream must behave alike.
class StreamTest : public testing::TestWithParam<std::string> {
protected:
    std::unique_ptr<TStream> Open(const std::string& content) {
        if (GetParam() == "File") return ReadStream(folder_.Write("data", content));
        if (GetParam() == "Memory") {
            return std::make_unique<TMemoryStream>(
                std::vector<std::uint8_t>(content.begin(), content.end()));
        }
        Pack(folder_, "a.zip", "inner/data", content);
        return ReadStream("zip::" + folder_.PathOf("a.zip/inner/data"));
    }

    test::TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Kinds, StreamTest, testing::Values("File", "Memory", "Archive"),
                         [](const auto& kind) { return kind.param; });

TEST_P(StreamTest, ReadsLittleEndianNumbersAndThrowsAtTheEnd) {
    const auto stream = Open("\xF0\x34\xF2\xFE\xFF\xFF\xFF\1\0\0\0\2\0\0\0\0\0\xC0\xBFxyz"s);
    EXPECT_EQ(stream->ReadByte(), 0xF0);
    EXPECT_EQ(stream->ReadShort(), 0xF234);
    EXPECT_EQ(stream->ReadInt(), -2);
    EXPECT_EQ(stream->ReadLong(), 0x200000001);
    EXPECT_EQ(stream->ReadFloat(), -1.5f);
    EXPECT_FALSE(stream->Eof());
    EXPECT_THROW(stream->ReadInt(), TStreamException);
    EXPECT_TRUE(stream->Eof());
    EXPECT_THROW(stream->ReadString(std::size_t{1} << 60), TStreamException);
}

TEST_P(StreamTest, ReadsLinesWithEitherEnding) {
    const auto stream = Open("one\r\n\ntwo \nlast");
    std::vector<std::string> lines;
    while (!stream->Eof()) lines.push_back(stream->ReadLine());
    EXPECT_THAT(lines, testing::ElementsAre("one", "", "two ", "last"));
}

TEST_P(StreamTest, SeeksWithinItsSizeAndIsInertOnceClosed) {
    const auto stream = Open("abc" + std::string(50000, 'x'));
    EXPECT_EQ(stream->Seek(60000), 50003);
    EXPECT_EQ(stream->Seek(-5), 0);
    EXPECT_EQ(stream->ReadString(2), "ab");
    EXPECT_EQ(stream->ReadAll().size(), 50001u);

    stream->Close();
    stream->Close();
    EXPECT_EQ(stream->Seek(0), TStream::kNoPosition);
    EXPECT_EQ(stream->Size(), 0);
    EXPECT_TRUE(stream->Eof());
    EXPECT_THROW(stream->ReadByte(), TStreamException);
    EXPECT_THROW(stream->WriteLine("late"), TStreamException);
}

TEST(MemoryStreamTest, OverwritesAndGrows) {
    TMemoryStream stream({'a', 'b', 'c'});
    stream.Seek(2);
    stream.WriteBytes("XY", 2);
    EXPECT_THAT(stream.ReadAll(), testing::IsEmpty());
    stream.Seek(0);
    EXPECT_EQ(stream.ReadLine(), "abXY");
}

TEST(FileStreamTest, WritesAFileAnewAndReportsAFullDisk) {
    const test::TempFolder folder;
    WriteStream(folder.Write("résumé.txt", "older and longer"))->WriteLine("new");
    EXPECT_EQ(folder.Read("résumé.txt"), "new\r\n");
    EXPECT_EQ(WriteStream(folder.PathOf("missing/file")), nullptr);
    EXPECT_THROW(WriteStream("/dev/full")->WriteLine("text"), TStreamException);
}

TEST(FileStreamTest, AReadOnAStreamOpenForWritingChangesNothing) {
    const test::TempFolder folder;
    const std::string path = folder.PathOf("written.txt");
    const auto stream = WriteStream(path);
    stream->WriteLine("abc");
    stream->Seek(0);
    char byte = 0;
    EXPECT_EQ(stream->Read(&byte, 1), 0u);
    EXPECT_EQ(stream->Size(), 5);
    stream->Seek(5);
    stream->WriteLine("de");
    stream->Close();
    EXPECT_EQ(folder.Read("written.txt"), "abc\r\nde\r\n");
}

TEST(FileStreamTest, RefusesWhatMayNeverEndOrPassesTheBound) {
    const test::EndlessSources sources("bin");
    for (const std::string& path : sources.paths()) {
        EXPECT_EQ(ReadStream(path), nullptr) << path;
        EXPECT_EQ(ReadableFileSize(path), std::nullopt) << path;
    }
}

TEST(FileStreamTest, ReadsAFileOfNoReportedSizeWholeAndAGrowingOneAsItWasOpened) {
    const auto status = ReadStream("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_GT(status->Size(), 0);
    EXPECT_THAT(status->ReadLine(), testing::StartsWith("Name:"));

    const test::TempFolder folder;
    const std::string path = folder.Write("growing", "abc");
    const auto growing = ReadStream(path);
    folder.Write("growing", "abcdef");
    EXPECT_THAT(growing->ReadAll(), testing::ElementsAre('a', 'b', 'c'));
}

TEST(FileStreamTest, ReadsWhatIsLeftOfAFileThatShrankAfterItWasOpened) {
    const test::TempFolder folder;
    const std::string path = folder.Write("shrinking", std::string(50000, 'x'));
    const auto shrinking = ReadStream(path);
    folder.Write("shrinking", "abc");
    EXPECT_THAT(shrinking->ReadAll(), testing::ElementsAre('a', 'b', 'c'));
    EXPECT_TRUE(shrinking->Eof());
}

TEST(UrlTest, KeepsArchivesApartAndNoticesAChangedOne) {
    const test::TempFolder one, two;
    Pack(one, "a.zip", "name", "first");
    Pack(two, "a.zip", "name", "second");
    const ScopedWorkingDirectory inside(one.path().string());
    EXPECT_EQ(FirstLine("zip::a.zip/name"), "first");
    ChangeDir(two.path().string());
    EXPECT_EQ(FirstLine("zip::a.zip/sub/../name"), "second");
    Pack(two, "a.zip", "name", "rewritten");
    EXPECT_EQ(FirstLine("zip::a.zip/name"), "rewritten");
}

TEST(UrlTest, FindsAFileWhoseNameDiffersInCaseInAFolderOrAnArchive) {
    const test::TempFolder folder;
    folder.Write("Tex.png", "loose");
    Pack(folder, "a.zip", "sub/tex.PNG", "packed");
    Pack(folder, "a.zip", "top.tga", "packed");
    const std::string zip = "zip::" + folder.PathOf("a.zip");
    const std::string loose = folder.path().string();
    const ScopedWorkingDirectory inside(loose);
    struct Case {
        std::string folder, name;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {loose, "tex.PNG", folder.PathOf("Tex.png")},
        {loose, "Tex.png", folder.PathOf("Tex.png")},
        {"", "TEX.PNG", "Tex.png"},
        {loose, "tex.pn", std::nullopt},
        {zip + "/sub", "Tex.png", zip + "/sub/tex.PNG"},
        {zip + "/sub", "tex.PNG", zip + "/sub/tex.PNG"},
        {zip, "TOP.TGA", zip + "/top.tga"},
        {zip, "SUB", std::nullopt},  // A folder, not a file.
        {zip + "/missing", "tex.png", std::nullopt},
        {"zip::missing.zip", "tex.png", std::nullopt},
        {"incbin::sub", "tex.png", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInFolderIgnoringCase(c.folder, c.name), c.found) << c.folder << " " << c.name;
    }
}

TEST(UrlTest, OpensNothingThatIsNotAFile) {
    const test::TempFolder folder;
    Pack(folder, "a.zip", "sub/name", "text");
    folder.Write("cut.zip", folder.Read("a.zip").substr(0, 60));
    folder.Write("plain", "text");
    folder.Write("incbin::plain", "text");
    const ScopedWorkingDirectory inside(folder.path().string());
    for (const char* url :
         {"", ".", "missing", "incbin::plain", "zip::", "zip::a.zip", "zip::plain/x",
          "zip::a.zip/sub", "zip::a.zip/missing", "zip::a.zip/../plain", "zip::cut.zip/sub/name",
          "zip::missing.zip/name"}) {
        EXPECT_EQ(ReadStream(url), nullptr) << url;
    }
    EXPECT_EQ(WriteStream("zip::a.zip"), nullptr);
}

}  // namespace
}  // namespace lumora::platform
