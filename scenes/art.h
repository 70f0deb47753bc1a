#pragma once
// Drawn artwork of the scenes: the colours of the light and dark looks, and small builders of
// interface pieces (panels, circles, texts, icon-font glyphs). Every piece is an object with a
// rect transform under `parent`; positions are anchored positions in canvas units.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace eng::ui {
class LocalizedText;
}

namespace wf::art {

// Colours of the play screen.
namespace palette {
inline constexpr eng::Color kInk = eng::Color::Hex(0x323A4D);         // text on light looks
inline constexpr eng::Color kAccent = eng::Color::Hex(0xFF9F43);      // selection, revealed cells
inline constexpr eng::Color kAccentDeep = eng::Color::Hex(0xF0782A);  // its gradient end
inline constexpr eng::Color kDiamond = eng::Color::Hex(0x3FC6F2);
inline constexpr eng::Color kGreen = eng::Color::Hex(0x2EB872);
inline constexpr eng::Color kGreenDeep = eng::Color::Hex(0x1F9A5B);
inline constexpr eng::Color kRed = eng::Color::Hex(0xE45D4A);
inline constexpr eng::Color kRedDeep = eng::Color::Hex(0xC7402F);
inline constexpr eng::Color kNight = eng::Color::Hex(0x1A2142);       // dark panels
inline constexpr eng::Color kNightDeep = eng::Color::Hex(0x10152E);
}  // namespace palette

// Icons of the FontAwesome font (UTF-8).
namespace icon {
inline constexpr const char* kHome = "\xef\x80\x95";         // U+F015
inline constexpr const char* kPause = "\xef\x81\x8c";        // U+F04C
inline constexpr const char* kShuffle = "\xef\x81\xb4";      // U+F074
inline constexpr const char* kBulb = "\xef\x83\xab";         // U+F0EB
inline constexpr const char* kBook = "\xef\x80\xad";         // U+F02D
inline constexpr const char* kDiamond = "\xef\x88\x99";      // U+F219
inline constexpr const char* kPlus = "\xef\x81\xa7";         // U+F067
inline constexpr const char* kStar = "\xef\x80\x85";         // U+F005
inline constexpr const char* kBookmark = "\xef\x80\xae";     // U+F02E
inline constexpr const char* kGift = "\xef\x81\xab";         // U+F06B
inline constexpr const char* kComment = "\xef\x81\xb5";      // U+F075
inline constexpr const char* kMusic = "\xef\x80\x81";        // U+F001
inline constexpr const char* kVolume = "\xef\x80\xa8";       // U+F028
inline constexpr const char* kList = "\xef\x80\xba";         // U+F03A
inline constexpr const char* kGear = "\xef\x80\x93";         // U+F013
inline constexpr const char* kGlobe = "\xef\x82\xac";        // U+F0AC
inline constexpr const char* kEnvelope = "\xef\x83\xa0";     // U+F0E0
inline constexpr const char* kShare = "\xef\x87\xa0";        // U+F1E0
inline constexpr const char* kPower = "\xef\x80\x91";        // U+F011
inline constexpr const char* kClose = "\xef\x80\x8d";        // U+F00D
inline constexpr const char* kSearch = "\xef\x80\x82";       // U+F002
inline constexpr const char* kImage = "\xef\x80\xbe";        // U+F03E
inline constexpr const char* kLeft = "\xef\x81\x93";         // U+F053
inline constexpr const char* kRight = "\xef\x81\x94";        // U+F054
inline constexpr const char* kCheck = "\xef\x80\x8c";        // U+F00C
inline constexpr const char* kVideo = "\xef\x80\xbd";        // U+F03D
inline constexpr const char* kHand = "\xef\x89\x9a";         // U+F25A
inline constexpr const char* kMap = "\xef\x89\xb9";          // U+F279
inline constexpr const char* kLock = "\xef\x80\xa3";         // U+F023
inline constexpr const char* kPlay = "\xef\x81\x8b";         // U+F04B
inline constexpr const char* kRedo = "\xef\x80\x9e";         // U+F01E
inline constexpr const char* kArrowUp = "\xef\x81\xa2";      // U+F062
inline constexpr const char* kChevronDown = "\xef\x81\xb8";  // U+F078
inline constexpr const char* kChevronUp = "\xef\x81\xb7";    // U+F077
inline constexpr const char* kBack = "\xef\x81\xa0";         // U+F060
inline constexpr const char* kPlane = "\xef\x81\xb2";        // U+F072
inline constexpr const char* kCalendar = "\xef\x81\xb3";     // U+F073
inline constexpr const char* kFire = "\xef\x81\xad";         // U+F06D
inline constexpr const char* kMobile = "\xef\x84\x8b";       // U+F10B
inline constexpr const char* kKey = "\xef\x82\x84";          // U+F084
}  // namespace icon

// An empty element.
eng::GameObject* Node(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size);
// An element stretched over its parent, inset by `inset` units on every side.
eng::GameObject* Fill(eng::GameObject* parent, const std::string& name, float inset = 0);
// An element hanging from its parent's top edge, its pivot at its own top, `pos` from there:
// stretched across the parent (TopRow; `size` is its size delta, a negative width is an inset)
// or centred (TopBox; `size` is its size).
eng::GameObject* TopRow(eng::GameObject* parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos);
eng::GameObject* TopBox(eng::GameObject* parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos);
// A rounded panel (radius < 0: half the height, a pill).
eng::ui::Image* Panel(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                      eng::Color color, float radius = -1);
eng::ui::Image* Circle(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float diameter,
                       eng::Color color);
// A text that does not take pointer presses.
eng::ui::Text* Label(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                     const std::string& text, float fontSize, eng::Color color, bool bold = false);
// Makes `t` show the translation of `term` in the font that `fontTerm` names, now and after
// every change of language.
eng::ui::LocalizedText* Localize(eng::ui::Text* t, const std::string& term, const std::string& fontTerm = "main_font");
// An icon-font glyph.
eng::ui::Text* Glyph(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float size,
                     const char* glyph, eng::Color color);
// A round button with an icon; the face is the button's target graphic.
eng::ui::Button* IconButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float diameter,
                            const char* glyph, eng::Color face, eng::Color iconColor);

// Soft drop shadow under a panel (a darker, slightly larger panel below it).
eng::ui::Image* Shadow(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                       float radius, float alpha = 0.18f);

// The font of the game language ("NotoSans" or "NotoSansArabic") from the font term.
std::string LanguageFont();

}  // namespace wf::art
