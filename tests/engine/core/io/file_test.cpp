#include "engine/core/io/file.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <utility>

#include "tests/support/captured_output.h"
#include "tests/support/endless_sources.h"
#include "tests/support/temp_folder.h"

namespace lumora::engine {
namespace {

using namespace std::string_literals;
using test::CaptureStdout;
using testing::ElementsAre;

class EngineFile : public testing::Test {
protected:
    std::unique_ptr<File> Open(const std::string& content) {
        return File::ReadFile(folder_.Write("données.bin", content));
    }

    test::TempFolder folder_;
};

TEST_F(EngineFile, WritesAndReadsLittleEndianValues) {
    auto out = File::WriteFile(folder_.PathOf("out"));
    out->WriteByte(0x1FE);
    out->WriteShort(-2);
    out->WriteInt(0x01020304);
    out->WriteLong(-3);
    out->WriteFloat(1.5f);
    out->WriteString("a\0b"s);
    out->WriteLine("c");
    out->SeekFile(0);
    out->WriteByte(0xFD);
    EXPECT_EQ(out->FileSize(), 23);
    EXPECT_TRUE(File::CloseFile(std::move(out)));
    EXPECT_EQ(folder_.Read("out"),
              "\xFD\xFE\xFF\4\3\2\1\xFD\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\xC0?ac\r\n"s);

    const auto in = File::ReadFile(folder_.PathOf("out"));
    EXPECT_EQ(in->ReadByte(), 0xFD);
    EXPECT_EQ(in->ReadShort(), 0xFFFE);
    EXPECT_EQ(in->ReadInt(), 0x01020304);
    EXPECT_EQ(in->ReadLong(), -3);
    EXPECT_EQ(in->ReadFloat(), 1.5f);
    EXPECT_THAT(in->ReadAll(), ElementsAre('a', 'c', '\r', '\n'));
}

TEST_F(EngineFile, ReadsNothingFromAFileOpenedForWritingAndKeepsWriting) {
    auto out = File::WriteFile(folder_.PathOf("out"));
    out->WriteLine("abc");
    out->SeekFile(0);
    std::array<char, 4> block{};
    EXPECT_EQ(out->ReadByte(), 0);
    EXPECT_EQ(out->ReadShort(), 0);
    EXPECT_EQ(out->ReadInt(), 0);
    EXPECT_EQ(out->ReadLong(), 0);
    EXPECT_EQ(out->ReadFloat(), 0);
    EXPECT_EQ(out->ReadString(), "");
    EXPECT_EQ(out->ReadLine(), "");
    EXPECT_EQ(out->ReadBytes(block.data(), 1, block.size()), 0u);
    EXPECT_THAT(out->ReadAll(), testing::IsEmpty());
    EXPECT_EQ(out->FilePos(), 0);
    EXPECT_EQ(out->FileSize(), 5);
    out->WriteByte('A');
    out->SeekFile(5);
    out->WriteLine("d");
    EXPECT_EQ(out->FileSize(), 8);
    EXPECT_TRUE(File::CloseFile(std::move(out)));
    EXPECT_EQ(folder_.Read("out"), "Abc\r\nd\r\n");
}

TEST_F(EngineFile, ReadsAFileOfNoReportedSizeWholeAndRefusesEndlessOnes) {
    const auto status = File::ReadFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_GT(status->FileSize(), 0);
    EXPECT_THAT(status->ReadLine(), testing::StartsWith("Name:"));
    EXPECT_THAT(status->ReadLine(), testing::StartsWith("Umask:"));

    const test::EndlessSources sources("bin");
    for (const std::string& path : sources.paths()) {
        EXPECT_FALSE(File::ReadFile(path)) << path;
        EXPECT_FALSE(ReadWholeFile(path)) << path;
    }
}

TEST_F(EngineFile, ReadingPastTheEndGivesZerosAndCanBeResumed) {
    const auto file = Open("\1\2\3");
    EXPECT_EQ(file->ReadInt(), 0x030201);
    EXPECT_TRUE(file->Eof());
    file->SeekFile(100);
    EXPECT_EQ(file->ReadShort(), 0);
    file->SeekFile(0);
    std::array<char, 4> block{};
    EXPECT_EQ(file->ReadBytes(block.data(), 2, 2), 1u);
    EXPECT_EQ(file->FilePos(), 3);
}

TEST_F(EngineFile, ReadsLinesWithAnyKindOfBreak) {
    const auto file = Open("ab\r\nc\0d\n\nef\rg\n\n\nlast"s);
    std::vector<std::string> lines;
    while (!file->Eof()) lines.push_back(file->ReadLine());
    EXPECT_THAT(lines, ElementsAre("ab", "cd", "ef", "g", "", "last"));
    EXPECT_EQ(file->ReadLine(), "");
}

TEST_F(EngineFile, ReadStringDistrustsItsLength) {
    EXPECT_EQ(Open("\2\0\0\0xyz"s)->ReadString(), "xy");
    EXPECT_EQ(Open("\3\0\0\0x\nz"s)->ReadString(), "x\n");
    EXPECT_EQ(Open("\3\0\0\0x\0z"s)->ReadString(), "x");
    EXPECT_EQ(Open("\xFF\xFF\xFF\x7Fxyz")->ReadString(), "xyz");
    EXPECT_EQ(Open("\xFF\xFF\xFF\xFFxyz")->ReadString(), "");
}

TEST_F(EngineFile, FindsResourcesBesideTheLastModel) {
    const std::string model = folder_.Write("car/car.b3d", "model");
    const std::string wheel = folder_.Write("car/wheel.png", "beside");
    const std::string other = folder_.Write("wheel.png", "elsewhere");
    std::string name = folder_.path().string() + "\\car\\car.b3d";
    EXPECT_TRUE(File::ReadResourceFile(name));
    EXPECT_EQ(name, model);
    CaptureStdout([] { EXPECT_FALSE(ReadWholeResourceFile("without_folder.b3d")); });

    EXPECT_EQ(File::ResourceFilePath("C:\\art\\wheel.png"), wheel);
    EXPECT_EQ(File::ResourceFilePath(other), other);
    EXPECT_EQ(CaptureStdout([] { EXPECT_EQ(File::ResourceFilePath("art/door.png"), ""); }),
              "Error: Can't Find Resource File Path '" + folder_.PathOf("car/door.png") + "'\n");
}

TEST_F(EngineFile, ReportsWhatCannotBeOpened) {
    const std::string missing = folder_.PathOf("no/file");
    const std::string output = CaptureStdout([&] {
        EXPECT_FALSE(ReadWholeFile(missing));
        EXPECT_FALSE(ReadWholeFile(folder_.path().string()));
        EXPECT_FALSE(ReadWholeResourceFile(""));
        EXPECT_FALSE(File::WriteFile(missing));
    });
    EXPECT_EQ(output,
              "Error: No Filename: \nError: Can't Find Resource File: \n"
              "Error: Can't Write File '" +
                  missing + "'\n");
}

}  // namespace
}  // namespace lumora::engine
