// The headless backend end to end: frames, textures, clipping, read-back and PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "tests/engine_render/helpers.h"

namespace {

using namespace eng::render;
using wf_test::PixelAt;

TEST(HeadlessBackend, ShowcaseFrameWritesAPngThatDecodesToTheSamePixels) {
  auto backend = MakeHeadlessBackend(360, 640);
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->Headless());
  EXPECT_EQ(backend->OutputSize(), (SizeI{360, 640}));
  FontLibrary fonts(wf_test::FontsDir());
  // Six, because DrawShowcase takes a reference to an array of exactly that size, one entry for
  // each row of text.
  TextTexture texts[6];
  auto picture = backend->CreateTexture(wf_test::FourColours(), false);
  ASSERT_NE(picture, nullptr);

  wf_test::DrawShowcase(*backend, fonts, texts, picture.get());
  const eng::Pixels frame = backend->ReadFrame();
  backend->EndFrame();
  ASSERT_EQ(frame.width, 360);
  ASSERT_EQ(frame.height, 640);

  const auto path = wf_test::ScratchDir() / "showcase-headless.png";
  ASSERT_TRUE(SavePng(frame, path));
  const eng::Pixels back = LoadImageFile(path);
  ASSERT_EQ(back.width, frame.width);
  ASSERT_EQ(back.height, frame.height);
  // PNG keeps pixels without loss, so the bytes must match exactly, with no tolerance.
  EXPECT_EQ(back.rgba, frame.rgba);

  // The same through the in-memory decoder.
  std::ifstream in(path, std::ios::binary);
  // Reads to the end of the file; the empty braces make the end iterator.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(DecodeImage(bytes).rgba, frame.rgba);
}

TEST(HeadlessBackend, BrokenImagesGiveEmptyPixelsAndALogLine) {
  // Created before the broken loads so that their messages fall within the capture.
  eng::log::Capture log;
  // Begins like the PNG signature but goes wrong after four bytes, so a check of the first letters
  // alone would not turn it away.
  const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
  EXPECT_TRUE(DecodeImage(garbage).Empty());
  EXPECT_TRUE(DecodeImage({}).Empty());
  EXPECT_TRUE(LoadImageFile(wf_test::ScratchDir() / "no-such-file.png").Empty());
  EXPECT_TRUE(log.Contains("cannot"));
  EXPECT_FALSE(SavePng(eng::Pixels{}, wf_test::ScratchDir() / "empty.png"));
}

TEST(HeadlessBackend, ClipsNestAndPopBack) {
  auto backend = MakeHeadlessBackend(100, 100);
  ASSERT_NE(backend, nullptr);
  backend->BeginFrame(Color::Black());
  Mesh full;
  AddRect(full, {0, 0, 100, 100}, Color::Rgb(255, 0, 0));
  backend->PushClip({10, 10, 50, 50});
  backend->PushClip({40, 40, 50, 50});  // the overlap is 40..60
  EXPECT_EQ(backend->ClipDepth(), 2);
  backend->Draw(full);
  // Removes only the inner clip. The first one, 10..60, stays in force under the clips pushed next
  // and goes with the last of the three pops below.
  backend->PopClip();
  Mesh green;
  AddRect(green, {0, 0, 100, 100}, Color::Rgb(0, 255, 0));
  backend->PushClip({0, 90, 10, 10});
  backend->PushClip({50, 0, 10, 10});  // no overlap: nothing drawn
  backend->Draw(green);
  backend->PopClip();
  backend->PopClip();
  backend->PopClip();
  EXPECT_EQ(backend->ClipDepth(), 0);
  Mesh blue;
  AddRect(blue, {95, 95, 5, 5}, Color::Rgb(0, 0, 255));  // no clip any more
  backend->Draw(blue);
  const eng::Pixels f = backend->ReadFrame();
  EXPECT_EQ(PixelAt(f, 45, 45), Color::Rgb(255, 0, 0));
  // Clip edges are half open: the overlap covers 40 to 59, so 59 is red and 60 is still
  // background.
  EXPECT_EQ(PixelAt(f, 59, 59), Color::Rgb(255, 0, 0));
  EXPECT_EQ(PixelAt(f, 60, 60), Color::Black());
  EXPECT_EQ(PixelAt(f, 20, 20), Color::Black());
  // This pixel and the next each lie inside just one of the two separate clips. Green in either
  // would mean that a clip replaced the one below it instead of being cut with it.
  EXPECT_EQ(PixelAt(f, 5, 95), Color::Black());
  EXPECT_EQ(PixelAt(f, 55, 5), Color::Black());
  EXPECT_EQ(PixelAt(f, 97, 97), Color::Rgb(0, 0, 255));
}

TEST(HeadlessBackend, ResizeQueuesAnEventAndKeepsTextures) {
  auto backend = MakeHeadlessBackend(40, 30);
  ASSERT_NE(backend, nullptr);
  auto tex = backend->CreateTexture(wf_test::FourColours(), false);
  backend->SetOutputSize(80, 60);
  // Drain empties the queue, so the later Empty check speaks only of the second SetOutputSize
  // call.
  const auto events = backend->Input().Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, eng::input::EventType::Resize);
  EXPECT_EQ(events[0].width, 80);
  EXPECT_EQ(events[0].height, 60);
  backend->SetOutputSize(80, 60);  // unchanged: no event
  EXPECT_TRUE(backend->Input().Empty());

  backend->BeginFrame(Color::Black());
  Mesh q;
  q.texture = tex.get();
  AddTexturedQuad(q, {60, 40, 20, 20});
  backend->Draw(q);
  const eng::Pixels f = backend->ReadFrame();
  ASSERT_EQ(f.width, 80);
  ASSERT_EQ(f.height, 60);
  // The 2 x 2 picture is stretched to 20 x 20, 10 px for each colour. The probes sit near opposite
  // corners, away from the middle where the colours meet, and show red at top left and yellow at
  // bottom right.
  EXPECT_EQ(PixelAt(f, 62, 42), Color::Rgb(255, 0, 0));
  EXPECT_EQ(PixelAt(f, 78, 58), Color::Rgb(255, 255, 0));
}

TEST(HeadlessBackend, TexturesAreCheckedAndMayOutliveTheBackend) {
  auto a = MakeHeadlessBackend(10, 10);
  auto b = MakeHeadlessBackend(10, 10);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  auto tex = a->CreateTexture(wf_test::FourColours(), true);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->Width(), 2);
  eng::Pixels bigger = eng::Pixels::Make(3, 3);
  // An update must keep the size of the texture: 3 x 3 pixels do not go into a 2 x 2 one.
  EXPECT_FALSE(a->UpdateTexture(*tex, bigger));
  EXPECT_TRUE(a->UpdateTexture(*tex, wf_test::FourColours()));
  EXPECT_EQ(a->CreateTexture(eng::Pixels{}, true), nullptr);

  eng::log::Capture log;
  b->BeginFrame(Color::Black());
  Mesh q;
  q.texture = tex.get();
  AddTexturedQuad(q, {0, 0, 10, 10});
  b->Draw(q);  // a texture of another backend is refused, not drawn
  EXPECT_TRUE(log.Contains("another backend"));
  EXPECT_EQ(PixelAt(b->ReadFrame(), 5, 5), Color::Black());

  Mesh bad;
  AddRect(bad, {0, 0, 10, 10}, Color::White());
  // Three more indices make one extra triangle, whose first index lies beyond the vertices of the
  // rectangle. The mesh is refused as a whole: its good triangles would have turned the checked
  // pixel white.
  bad.indices.push_back(99);
  bad.indices.push_back(0);
  bad.indices.push_back(1);
  b->Draw(bad);
  EXPECT_TRUE(log.Contains("index out of range"));
  EXPECT_EQ(PixelAt(b->ReadFrame(), 5, 5), Color::Black());

  a.reset();
  tex.reset();  // released after its backend: must not touch the destroyed renderer
}

}  // namespace

namespace {

// Adds up the areas without merging overlaps, so a pixel covered by two regions counts twice. The
// cast comes before the multiplication to keep the product out of int range limits.
long long AreaOf(const std::vector<RectI>& regions) {
  long long a = 0;
  for (const RectI& r : regions) a += static_cast<long long>(r.w) * r.h;
  return a;
}

// Replayed frames redraw only where they differ from the one before, and look exactly as the
// same frames drawn whole: a moving disc, a colour, a draw that comes, new texture pixels.
TEST(HeadlessBackend, AReplayRedrawsOnlyWhatChangedAndLooksAsAWholeFrame) {
  auto replayed = MakeHeadlessBackend(200, 240);
  auto whole = MakeHeadlessBackend(200, 240);
  ASSERT_TRUE(replayed && whole);
  // Each backend gets its own screen, because a texture can be drawn only by the backend that
  // created it.
  wf_test::AnimatedScreen a(*replayed), b(*whole);
  const long long all = 200 * 240;
  // A repeated step draws the same frame again and must report no change. Step 6 also looks like
  // step 5, since the disc stops at step 3, the badge is already there and the new pixels came at
  // step 5.
  const int steps[] = {0, 1, 1, 2, 3, 3, 4, 5, 6};
  const bool changes[] = {true, true, false, true, true, false, true, true, false};
  for (int i = 0; i < 9; ++i) {
    const int t = steps[i];
    SCOPED_TRACE(i);
    replayed->BeginRecording();
    a.Draw(*replayed, t);
    // At step 5 the draw calls are the same as before and only the pixels of one texture differ,
    // so comparing the calls alone would miss the change.
    const bool changed = replayed->EndRecording();
    EXPECT_EQ(changed, changes[i]);
    // An unchanged frame is not replayed at all, and the read-back below must still find the
    // previous picture in place.
    if (changed) replayed->ReplayRecording();
    replayed->EndFrame();
    const std::vector<RectI> regions = replayed->DrawnRegions();
    b.Draw(*whole, t);
    whole->EndFrame();
    const eng::Pixels x = replayed->ReadFrame(), y = whole->ReadFrame();
    ASSERT_EQ(x.rgba.size(), y.rgba.size());
    EXPECT_TRUE(x.rgba == y.rgba) << "the replayed frame differs from the whole one";
    if (i == 0) {
      // Nothing comes before the first frame, so it has to cover the whole output: 200 * 240 =
      // 48000 pixels.
      EXPECT_EQ(AreaOf(regions), all);
    } else if (changed) {
      EXPECT_GT(AreaOf(regions), 0);
      EXPECT_LT(AreaOf(regions), all / 4) << "more than what changed was drawn";
    }
  }
}

TEST(SdlBackend, WithoutADisplayItIsNullAndSaysWhy) {
  // X11 without a display to connect to: the window cannot be had.
  const char* display = std::getenv("DISPLAY");
  // Copied into a string because the pointer from getenv may no longer be valid once the
  // environment is changed. The pointer itself is kept only to tell an unset variable from an
  // empty one.
  const std::string saved = display ? display : "";
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDriver = driver ? driver : "";
  unsetenv("DISPLAY");
  // Names the driver outright, so that SDL cannot pick another one that works without an X
  // display.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  eng::log::Capture log;
  EXPECT_EQ(eng::render::MakeSdlBackend(100, 100, "Wordfarer"), nullptr);
  // Either message will do, depending on whether starting video or opening the window fails first.
  // EXPECT is used and not ASSERT, which would return early and leave the changed environment to
  // later tests.
  EXPECT_TRUE(log.Contains("render: no video") || log.Contains("render: no window")) << log.Text();
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  if (driver)
    setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

// A window whose frame (32 px of title bar, 4 px borders) would push it off the usable area is
// moved and shrunk in; one that fits stays as it is.
TEST(WindowPlace, TheWindowAndItsFrameKeepWithinTheUsableArea) {
  // With these margins the window itself may span x 4 to 1916 and y 32 to 1036, which makes 1004
  // the greatest height.
  const FrameSize frame{32, 4, 4, 4};
  const RectI area{0, 0, 1920, 1040};  // a 40 px task bar at the bottom
  struct Case {
    const char* name;
    RectI window;
    // The proportions to keep when the window shrinks; 0 and 0 mean none, and then the width stays
    // as it is.
    int shapeW, shapeH;
    RectI want;
  };
  // In the first case the height is cut to 1004 and the width follows as 1004 * 9 / 16 = 564.75,
  // cut to 564. In the third the height fits, so the window only moves up, to 1036 - 600 = 436.
  const Case cases[] = {
      {"inside placed where the display begins, full height", {0, 0, 585, 1040}, 9, 16, {4, 32, 564, 1004}},
      {"fits", {100, 100, 540, 800}, 9, 16, {100, 100, 540, 800}},
      {"restored below the bottom", {300, 900, 540, 600}, 0, 0, {300, 436, 540, 600}},
      {"restored too tall keeps its width", {300, 0, 540, 1200}, 0, 0, {300, 32, 540, 1004}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RectI got = KeepFrameInside(c.window, frame, area, c.shapeW, c.shapeH);
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.w << "x" << got.h;
    // With its frame, inside the area.
    EXPECT_GE(got.x - frame.left, area.x);
    EXPECT_GE(got.y - frame.top, area.y);
    EXPECT_LE(got.x + got.w + frame.right, area.x + area.w);
    EXPECT_LE(got.y + got.h + frame.bottom, area.y + area.h);
  }
}
