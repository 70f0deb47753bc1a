// Window events to engine input: pointers in drawable pixels, fingers, the back key,
// development and editing keys, text, focus.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/input.h"
#include "engine/render/sdl/sdl_input.h"

namespace {

using eng::input::Event;
using eng::input::EventQueue;
using eng::input::EventType;
using eng::input::Key;

// SDL_Event is a union, so motion and button events are filled through different members; button
// is unused for motion. Coordinates are in window units, and which defaults to 0, an ordinary
// mouse rather than SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e;
  // Zeroing the whole union gives the fields not set below a defined value instead of stack
  // garbage.
  std::memset(&e, 0, sizeof e);
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 here, unlike
// the mouse's units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Copying at most one byte less than the array leaves the last zero from memset as the terminator.
// Longer text is cut by bytes, which could split a UTF-8 character.
SDL_Event Typed(const char* text) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

class RenderInput : public ::testing::Test {
 protected:
  eng::render::detail::SdlInputTranslator t;
  EventQueue q;
  // The window is 100 x 200 units and the drawable 200 x 400 pixels, so a mouse at (10, 20) must
  // come out at (20, 40).
  void SetUp() override { t.SetSizes({100, 200}, {200, 400}); }  // a 2x dense screen
  // Translates the events in order, then empties the queue, so each call returns only what its own
  // batch produced. The translator lives as long as the test, so pressed pointers and focus carry
  // over from one call to the next. textInput holds for the whole batch.
  std::vector<Event> Feed(std::initializer_list<SDL_Event> events, bool textInput = false) {
    for (const SDL_Event& e : events) t.Translate(e, textInput, q);
    return q.Drain();
  }
};

TEST(RenderEventQueue, FirstInFirstOut) {
  EventQueue q;
  q.Push(Event::Down(1, 2));
  q.Push(Event::Of(EventType::Back));
  q.Push(Event::OfText("é"));
  EXPECT_EQ(q.Size(), 3u);
  const auto all = q.Drain();
  EXPECT_TRUE(q.Empty());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].type, EventType::PointerDown);
  EXPECT_EQ(all[0].x, 1);
  EXPECT_EQ(all[1].type, EventType::Back);
  EXPECT_EQ(all[2].text, "é");
  EXPECT_STREQ(eng::input::EventTypeName(EventType::FocusLost), "FocusLost");
}

TEST_F(RenderInput, MouseDragInDrawablePixels) {
  const auto ev = Feed({Mouse(SDL_MOUSEMOTION, 5, 5),  // hovering: nothing
                        Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 11, 22),
                        Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT),
                        Mouse(SDL_MOUSEBUTTONUP, 12, 24), Mouse(SDL_MOUSEMOTION, 13, 25),
                        Mouse(SDL_MOUSEBUTTONUP, 13, 25)});  // a second up is ignored
  // Seven events go in and three come out: the press, the move to (11, 22) and the release at (12,
  // 24). The right button adds nothing in the middle of the drag, and motion after the release is
  // hovering again.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].type, EventType::PointerDown);
  EXPECT_EQ(ev[0].x, 20);
  EXPECT_EQ(ev[0].y, 40);
  EXPECT_EQ(ev[0].pointer, 0);
  EXPECT_EQ(ev[1].type, EventType::PointerMove);
  EXPECT_EQ(ev[1].x, 22);
  EXPECT_EQ(ev[2].type, EventType::PointerUp);
  EXPECT_EQ(ev[2].y, 48);
}

TEST_F(RenderInput, FingersGetSmallIdsAndTheirMouseCopiesAreIgnored) {
  const auto ev = Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
                        Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID),
                        Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f),
                        Finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f),
                        Finger(SDL_FINGERUP, 77, 0.75f, 0.5f),
                        Finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f),  // never went down
                        Finger(SDL_FINGERDOWN, 55, 0.2f, 0.2f)});
  // The mouse copy of the touch and the unknown finger give nothing. Finger 77 takes id 1 and
  // finger 99 id 2, as 0 is the mouse's.
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[0].pointer, 1);
  // 0.5 of the 200 pixel width is 100; below, 0.25 of the 400 pixel height is also 100.
  EXPECT_EQ(ev[0].x, 100);
  EXPECT_EQ(ev[0].y, 100);
  EXPECT_EQ(ev[1].pointer, 2);
  EXPECT_EQ(ev[2].type, EventType::PointerMove);
  EXPECT_EQ(ev[2].x, 150);
  EXPECT_EQ(ev[3].type, EventType::PointerUp);
  EXPECT_EQ(ev[3].pointer, 1);
  // Finger 99 is still down and holds 2, so finger 55 gets the lowest free id.
  EXPECT_EQ(ev[4].pointer, 1);  // the freed id is used again
}

TEST_F(RenderInput, BackDevelopmentAndEditingKeys) {
  const struct {
    SDL_Keycode key;
    bool repeat, textInput;
    // An empty list means the key must produce no event. Back works with text input on or off,
    // letters count only when it is off, and Backspace and Enter only when it is on. Held keys are
    // dropped except Backspace, which goes on deleting.
    std::vector<std::pair<EventType, Key>> expected;
  } cases[] = {
      {SDLK_ESCAPE, false, false, {{EventType::Back, Key::None}}},
      {SDLK_AC_BACK, false, false, {{EventType::Back, Key::None}}},
      {SDLK_AC_BACK, false, true, {{EventType::Back, Key::None}}},
      {SDLK_ESCAPE, true, false, {}},
      {SDLK_h, false, false, {{EventType::Key, Key::H}}},
      {SDLK_s, false, false, {{EventType::Key, Key::S}}},
      {SDLK_t, false, false, {{EventType::Key, Key::T}}},
      {SDLK_t, true, false, {}},
      {SDLK_h, false, true, {}},  // typing an h into a field is text, not a command
      {SDLK_BACKSPACE, false, true, {{EventType::Key, Key::Backspace}}},
      {SDLK_BACKSPACE, true, true, {{EventType::Key, Key::Backspace}}},
      {SDLK_RETURN, false, true, {{EventType::Key, Key::Enter}}},
      {SDLK_BACKSPACE, false, false, {}},
      {SDLK_x, false, false, {}},
  };
  for (const auto& c : cases) {
    const auto ev = Feed({KeyDown(c.key, c.repeat)}, c.textInput);
    // Must be an ASSERT: the loop below indexes expected by the position in ev, so a longer ev
    // would read past its end.
    ASSERT_EQ(ev.size(), c.expected.size()) << SDL_GetKeyName(c.key);
    for (size_t i = 0; i < ev.size(); ++i) {
      EXPECT_EQ(ev[i].type, c.expected[i].first);
      EXPECT_EQ(ev[i].key, c.expected[i].second);
    }
  }
}

TEST_F(RenderInput, TextOnlyWhileTextInputIsOn) {
  EXPECT_TRUE(Feed({Typed("a")}, false).empty());
  // The empty text produces no event, so only the first of the two arrives.
  const auto ev = Feed({Typed("ş"), Typed("")}, true);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, EventType::Text);
  EXPECT_EQ(ev[0].text, "ş");
}

TEST_F(RenderInput, FocusChangesOnceAndEndsADrag) {
  SDL_Event background;
  std::memset(&background, 0, sizeof background);
  // Going to the background counts as losing focus, as on a phone, where it may come along with
  // the window event.
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  const auto ev = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
                        Window(SDL_WINDOWEVENT_FOCUS_LOST), background,  // the same loss again
                        Mouse(SDL_MOUSEBUTTONUP, 10, 10),                // already ended
                        Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                        quit});
  std::vector<EventType> types;
  for (const Event& e : ev) types.push_back(e.type);
  // The order matters: both pointers are released before FocusLost, so a receiver sees the drag
  // end first. The repeated loss and gain each collapse into one event.
  EXPECT_EQ(types, (std::vector<EventType>{EventType::PointerDown, EventType::PointerDown,
                                           EventType::PointerUp, EventType::PointerUp,
                                           EventType::FocusLost, EventType::FocusGained,
                                           EventType::Quit}));
  // A focus event carries no position, so the release uses the last known one: 10 units, doubled
  // to 20 pixels.
  EXPECT_EQ(ev[2].x, 20);  // where the mouse was
  EXPECT_EQ(ev[3].pointer, 1);
}

}  // namespace
