#include "platform/draw2d/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/draw2d/draw2d.h"
#include "platform/draw2d/system_font.h"
#include "tests/support/gl_test.h"
#include "tests/support/temp_folder.h"

namespace lumora::platform {
namespace {

using test::Frame;
using test::IsColor;

class TextTest : public test::GlTest {
protected:
    ~TextTest() override { SetImageFont(nullptr); }

    static std::shared_ptr<TImageFont> SansFont(int size) {
        return LoadImageFont(FindSystemFont("sans-serif").value(), size);
    }

    static Frame Render(const std::function<void()>& draw) {
        glClear(GL_COLOR_BUFFER_BIT);
        draw();
        return test::ReadFrame();
    }

    static Frame Render(const std::string& text) {
        return Render([&] { DrawText(text, 0, 0); });
    }

    static int Ink(const Frame& frame) { return frame.Count(testing::Not(IsColor(0, 0, 0, 0))); }

    /// One cell of the fixed font, with '#' for white.
    static std::string Cell(const Frame& frame, int left, int top) {
        std::string cell;
        for (int y = top; y < top + kFixedFontHeight; ++y) {
            for (int x = left; x < left + kFixedFontWidth; ++x) {
                cell += frame.At(x, y).red == 255 ? '#' : '.';
            }
        }
        return cell;
    }
};

TEST_F(TextTest, EachFixedCharacterIsDistinctCrispAndInsideItsCell) {
    std::set<std::string> shapes;
    for (char code = ' '; code <= '~'; ++code) {
        const Frame frame = Render([&] { DrawFixedText(std::string("é\n") + code, 3, 5, {}); });
        const std::string cell = Cell(frame, 3 + 2 * kFixedFontWidth, 5);
        EXPECT_EQ(std::count(cell.begin(), cell.end(), '#'), Ink(frame)) << code;
        EXPECT_TRUE(shapes.insert(cell).second) << code;
    }
}

TEST_F(TextTest, LettersStandUpright) {
    const std::string letter = Cell(Render("L"), 0, 0);
    const auto row_of = [](std::size_t at) { return at / kFixedFontWidth; };
    EXPECT_GT(row_of(letter.find("####")), row_of(letter.find('#')) + 5);
    EXPECT_LT(letter.find('#') % kFixedFontWidth, 3u);
}

TEST_F(TextTest, FixedTextIgnoresTheSettingsAndKeepsTheOrder) {
    const Frame plain = Render("Hi");
    SetColor(0, 0, 90);
    DrawRect(0, 0, kSize, kSize);
    SetScale(3, 3);
    SetViewport({40, 40, 2, 2});
    DrawFixedText("Hi", 0, 0, {255, 0, 0});
    EXPECT_EQ(test::ReadFrame().Count(IsColor(255, 0, 0)), Ink(plain));
    EXPECT_EQ(GetViewport(), (Viewport{40, 40, 2, 2}));
}

TEST_F(TextTest, OutlineTextIsSmoothColouredAndProportional) {
    const auto font = SansFont(30);
    SetImageFont(font);
    SetBlend(BlendMode::kSolid);
    SetColor(0, 200, 0);
    const Frame frame = Render("iO");
    const int full = frame.Count(IsColor(0, 200, 0));
    EXPECT_GT(full, 50);
    EXPECT_GT(Ink(frame), full + 20);
    EXPECT_LT(font->GlyphOf('i').advance * 2, font->GlyphOf('O').advance);

    SetBlend(BlendMode::kAlpha);
    SetAlpha(0.5f);
    EXPECT_GE(Render("iO").Count(IsColor(0, 100, 0)), full);
}

TEST_F(TextTest, ReadsUtf8AndFallsBackToLatin1) {
    std::vector<char32_t> codes;
    SetImageFont(std::make_shared<TImageFont>(1, [&](char32_t code) {
        codes.push_back(code);
        return GlyphBitmap();
    }));
    DrawText("aé€𝄞\xFC\xC4z\xE2\x82", 0, 0);
    EXPECT_THAT(codes,
                testing::ElementsAre('a', 0xE9, 0x20AC, 0x1D11E, 0xFC, 0xC4, 'z', 0xE2, 0x82));
}

TEST_F(TextTest, GlyphsStayIntactAsTheAtlasFillsUp) {
    SetImageFont(SansFont(50));
    const Frame first = Render("A");
    const Frame last = Render("z");

    const auto crowded = SansFont(50);
    SetImageFont(crowded);
    Render("A");
    for (char32_t code = 0xA1; code < 0x400; ++code) crowded->GlyphOf(code);
    EXPECT_NE(crowded->GlyphOf('z').region.texture, crowded->GlyphOf('A').region.texture);
    EXPECT_TRUE(Render("A") == first);
    EXPECT_TRUE(Render("z") == last);
}

TEST(ImageFontTest, RefusesWhatIsNotAFont) {
    const test::TempFolder folder;
    EXPECT_EQ(LoadImageFont(folder.PathOf("missing.ttf"), 12), nullptr);
    EXPECT_EQ(LoadImageFont(folder.Write("text.ttf", "not a font"), 12), nullptr);
    EXPECT_EQ(LoadImageFont(FindSystemFont("serif").value(), 0), nullptr);
}

}  // namespace
}  // namespace lumora::platform
