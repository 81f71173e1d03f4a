// Telling formats apart, damaged files, and tags.
#include <random>
#include <string>
#include <vector>

#include "audio/tag_text.h"
#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using FileTest = AudioTest;

const Sound kSound{{Both(0.3, BinHertz(80))}};

std::string RandomBytes(size_t count, unsigned seed) {
    std::minstd_rand random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

std::shared_ptr<TBassStream> StreamOf(const std::string& bytes, int flags = 0) {
    return TBassStream::StreamCreateMem(bytes.data(), std::ssize(bytes), flags);
}

TEST_F(FileTest, WhatIsNoSoundIsRefusedWithAReason) {
    const struct {
        std::string path;
        Error error;
    } cases[] = {{folder_.PathOf("missing.mp3"), kErrorFileOpen},
                 {folder_.path(), kErrorFileOpen},
                 {folder_.Write("empty.mp3", ""), kErrorFileFormat},
                 {folder_.Write("zeros.mp3", std::string(50000, '\0')), kErrorFileFormat},
                 {folder_.Write("tag.mp3", "ID3\3\0\0\x7f\x7f\x7f\x7f"s), kErrorFileFormat},
                 {folder_.Write("random.mp3", RandomBytes(50000, 1)), kErrorFileFormat}};
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        EXPECT_THAT(TBassStream::StreamCreateFile(path), FailsWith(nullptr, error));
        EXPECT_THAT(TBassMusic::MusicFileLoad(path), FailsWith(nullptr, error));
        EXPECT_THAT(TBassSample::SampleFileLoad(path, 0, 0, 1), FailsWith(nullptr, error));
    }
    EXPECT_THAT(StreamOf(MakeSoundFile("wav", {kSound.passages, kRate, 6})),
                FailsWith(nullptr, kErrorSampleFormat));
}

TEST_F(FileTest, NeitherNoiseNorAModulePassesAsMp3) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        ASSERT_FALSE(StreamOf("\xFF\xFB\x90\x00"s + RandomBytes(20000, seed))) << seed;
    }
    const std::string mp3 = MakeSoundFile("mp3", kSound);
    std::string module = MakeModule(kSound);
    EXPECT_THAT(StreamOf(module), FailsWith(nullptr, kErrorFileFormat));
    module.replace(4000, mp3.size(), mp3);  // Inside its first sample.
    EXPECT_THAT(StreamOf(module), FailsWith(nullptr, kErrorFileFormat));

    const std::string large_tag = "ID3\3\0\0\0\4\0\0"s + std::string(1 << 16, '\0');
    EXPECT_TRUE(StreamOf(large_tag + mp3));
    EXPECT_TRUE(StreamOf(mp3.substr(500)));  // A broadcast starts anywhere.
    EXPECT_TRUE(StreamOf(large_tag + MakeSoundFile("flac", kSound)));
}

TEST_F(FileTest, CutOffAndDamagedFilesAreRefusedOrPlayable) {
    TBass::Pause();
    for (const char* extension : {"wav", "flac", "mp3", "ogg", "mod"}) {
        const std::string file = MakeSoundFile(extension, {kSound.passages, kRate, 2, "Title"});
        for (size_t size = 0; size < file.size(); size += 1 + size / 3) {
            SCOPED_TRACE(extension + " of "s + std::to_string(size));
            const std::string head = file.substr(0, size);
            for (const std::string& bytes : {head, head + RandomBytes(file.size() - size, size)}) {
                const auto channel = OpenFile(folder_.Write("damaged", bytes), kFlagLoop);
                EXPECT_EQ(channel == nullptr, TBass::ErrorGetCode() != kOk);
                if (!channel) continue;
                EXPECT_TRUE(channel->Play());
                channel->SetPosition(std::min(channel->GetLength() / 2, BytesAt(1)));
                EXPECT_GE(LoudestBin(*channel), 0);
                TBassStream::_create(channel->handle)->Free();
            }
        }
    }
}

TEST_F(FileTest, HalfAFilePlaysWhatThereIsEvenAfterASeekIntoTheMissingHalf) {
    for (const char* extension : {"wav", "flac", "mp3"}) {
        SCOPED_TRACE(extension);
        OpenDevice(kRate);
        const std::string file = MakeSoundFile(extension, {{Both(1, 1000)}});
        const auto stream = StreamOf(file.substr(0, file.size() / 2));
        ASSERT_TRUE(stream);
        EXPECT_THAT(stream->SetPosition(BytesAt(0.9)), FailsWith(0, kErrorPosition));
        const Signal heard = Hear(*stream).left;
        EXPECT_NEAR(heard.Seconds(), 0.5, 0.15);
        EXPECT_NEAR(heard.Between(0.1, 0.3).Hertz(), 1000, 2);
    }
}

TEST_F(FileTest, OffsetAndLengthPickAPartOfAFile) {
    const std::string wav = MakeSoundFile("wav", kSound);
    const std::string module = MakeModule(kSound);
    const std::string path = folder_.Write("päck", "12345" + wav + module);
    const int size = static_cast<int>(wav.size());

    const auto stream =
        TBassStream::StreamCreateFile(path, 5, static_cast<int>(size - BytesAt(0.1)));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetLength(), BytesAt(0.2));
    EXPECT_EQ(stream->GetFilePosition(kFileSize), size - BytesAt(0.1));
    EXPECT_EQ(stream->GetInfo()->GetFilename(), path);
    EXPECT_EQ(stream->GetInfo()->GetCType(), kTypeWav);
    EXPECT_EQ(stream->GetInfo()->GetOrigRes(), 16);
    EXPECT_TRUE(TBassMusic::MusicFileLoad(path, 5 + size));
    for (const int offset : {-1, 1 << 30}) {
        EXPECT_THAT(TBassStream::StreamCreateFile(path, offset),
                    FailsWith(nullptr, kErrorArgument));
    }
}

TEST_F(FileTest, Id3v1FieldsEndAtAZeroOrTheirWidth) {
    const auto field = [](std::string text, size_t width) { return text.resize(width), text; };
    const std::string title(30, 'T');
    const auto stream =
        StreamOf(MakeSoundFile("mp3", kSound) + "TAG" + title + field("Bj\xF6rn", 30) +
                 field("Björn\0junk"s, 30) + "1999" + field("", 30) + "\xFF");
    EXPECT_THAT(stream->GetTags(kTagId3),
                ElementsAre("TAG", title, "Björn", "Björn", "1999", "", "255"));
    EXPECT_THAT(stream->GetTags(kTagComments), IsEmpty());
    EXPECT_THAT(StreamOf(MakeSoundFile("mp3", kSound))->GetTags(kTagId3), IsEmpty());
}

TEST_F(FileTest, CommentsAndModuleTextsAreRead) {
    Sound sound = kSound;
    sound.title = "曲" + std::string(700, 'x');  // Longer than a segment of an Ogg page.
    for (const char* extension : {"flac", "ogg"}) {
        const auto channel = Open(extension, sound);
        EXPECT_THAT(channel->GetTags(kTagComments),
                    testing::Contains(testing::StrCaseEq("title=" + sound.title)));
        EXPECT_THAT(channel->GetTags(kTagVendor), ElementsAre(testing::HasSubstr("lib")));
    }
    sound.title = "Two sines";
    const auto music = Open("mod", sound);
    EXPECT_THAT(music->GetTags(kTagMusicName), ElementsAre("Two sines"));
    EXPECT_THAT(music->GetTags(kTagMusicMessage), ElementsAre(testing::StartsWith("sine\nsine")));
}

TEST(TagTextTest, OnlyWellFormedUtf8Stays) {
    for (const char* text : {"", "plain", "é€😀"}) EXPECT_EQ(ToUtf8(text), text);
    EXPECT_EQ(ToUtf8("\xE9"), "é");
    EXPECT_EQ(ToUtf8("\xC3\xA9\xA9"), "Ã©©");
    EXPECT_EQ(ToUtf8("\xC0\xAF"), "À¯");            // Too long a form.
    EXPECT_EQ(ToUtf8("\xED\xA1\xA1"), "í¡¡");       // A surrogate.
    EXPECT_EQ(ToUtf8("\xF4\xA1\xA1\xA1"), "ô¡¡¡");  // Beyond the last character.
}

}  // namespace
}  // namespace lumora::test
