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
inline constexpr const char* kHome = "\xef\x80\x95";       // U+F015
inline constexpr const char* kPause = "\xef\x81\x8c";      // U+F04C
inline constexpr const char* kShuffle = "\xef\x81\xb4";    // U+F074
inline constexpr const char* kBulb = "\xef\x83\xab";       // U+F0EB
inline constexpr const char* kBook = "\xef\x80\xad";       // U+F02D
inline constexpr const char* kDiamond = "\xef\x88\x99";    // U+F219
inline constexpr const char* kPlus = "\xef\x81\xa7";       // U+F067
inline constexpr const char* kStar = "\xef\x80\x85";       // U+F005
inline constexpr const char* kBookmark = "\xef\x80\xae";   // U+F02E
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
