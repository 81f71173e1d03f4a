#include <atomic>
#include <string>

#include "tests/audio/audio_test.h"
#include "tests/audio/loopback_server.h"

namespace lumora::test {
namespace {

class UrlTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        TBass::SetConfig(kConfigNetTimeout, 60000);
    }

    static int HandleFor(const std::string& url) {
        return TBassStream::StreamCreateURL(url)->handle;
    }
};

TEST_F(UrlTest, PlaysEveryFormatAndHandsOverTheBytes) {
    for (const char* extension : {"wav", "flac", "mp3", "ogg"}) {
        SCOPED_TRACE(extension);
        OpenDevice(kRate);
        const std::string file = MakeSoundFile(extension, {{Both(0.3, 600)}});
        const LoopbackServer server(LoopbackServer::Answer(file));
        const LoopbackServer redirect("HTTP/1.1 302 Found\r\nLocation: " + server.Url() +
                                      "\r\n\r\n");
        std::string received;
        std::atomic<size_t> count = 0;
        const auto stream = TBassStream::StreamCreateURL(
            redirect.Url(), 0, 0, [&](uint8_t* buffer, int length, auto&) {
                count = received.append(buffer, buffer + length).size();
            });
        ASSERT_NE(stream->handle, 0) << TBass::ErrorGetCode();
        ASSERT_TRUE(WaitUntil([&] { return count == file.size(); }));
        EXPECT_TRUE(received == file);
        EXPECT_EQ(stream->GetLength(), BytesAt(0.3));

        const Signal heard = Hear(*stream).left;
        EXPECT_NEAR(heard.Seconds(), 0.3, 0.002);
        EXPECT_NEAR(heard.Hertz(), 600, 2);
    }
}

TEST_F(UrlTest, PlaysWhileDownloadingAndStallsWhenTheBytesRunOut) {
    const std::string file = MakeSoundFile("wav", {{Both(1.2, BinHertz(70))}});
    LoopbackServer server(LoopbackServer::Answer(file), BytesAt(0.4));
    const auto stream = TBassStream::StreamCreateURL(server.Url());
    EXPECT_EQ(stream->GetLength(), BytesAt(1.2));
    stream->Play();
    ASSERT_TRUE(
        WaitUntil([&] { return stream->GetPosition() > 0 && stream->IsActive() == kStalled; }));
    EXPECT_LT(stream->GetFilePosition(kFileAvailable), stream->GetFilePosition(kFileSize));
    EXPECT_THAT(stream->SetPosition(BytesAt(1)), FailsWith(0, kErrorPosition));

    server.SendRest();
    ASSERT_TRUE(WaitUntil([&] { return stream->IsActive() == kStopped; }));
    EXPECT_EQ(stream->GetPosition(), BytesAt(1.2));
}

TEST_F(UrlTest, BroadcastWithoutALengthPlaysAndCanBeFreedMidway) {
    std::string answer = "HTTP/1.0 200 OK\r\n\r\n";
    const std::string frames = MakeSoundFile("mp3", {{Both(2, BinHertz(70))}}).substr(1000);
    while (answer.size() < 100000) answer += frames;
    const LoopbackServer server(answer, answer.size() - 1);
    const auto stream = TBassStream::StreamCreateURL(server.Url());
    EXPECT_THAT(stream->GetLength(), FailsWith(-1, kErrorNotAvailable));
    stream->Play();
    EXPECT_TRUE(WaitUntil([&] { return LoudestBin(*stream) == 70; }));
    EXPECT_TRUE(stream->Free());
}

TEST_F(UrlTest, FailuresGiveHandleZeroAndAReason) {
    const std::string wav = MakeSoundFile("wav", {{Both(0.1, 440)}});
    const std::string file_url = "file://" + folder_.Write("local.wav", wav);
    const struct {
        std::string answer;
        Error error;
    } cases[] = {{"HTTP/1.1 404 Not Found\r\n\r\n" + wav, kErrorFileOpen},
                 {"HTTP/1.1 302 Found\r\nLocation: " + file_url + "\r\n\r\n", kErrorProtocol},
                 {LoopbackServer::Answer(""), kErrorFileFormat},
                 {LoopbackServer::Answer("<html></html>"), kErrorFileFormat}};
    for (const auto& [answer, error] : cases) {
        EXPECT_THAT(HandleFor(LoopbackServer(answer).Url()), FailsWith(0, error));
    }
    EXPECT_THAT(HandleFor(file_url), FailsWith(0, kErrorProtocol));
    EXPECT_THAT(HandleFor("http://127.0.0.1:1/refused"), FailsWith(0, kErrorFileOpen));

    TBass::SetConfig(kConfigNetTimeout, 100);
    EXPECT_THAT(HandleFor(LoopbackServer("never sent", 0).Url()), FailsWith(0, kErrorTimeout));
}

}  // namespace
}  // namespace lumora::test
