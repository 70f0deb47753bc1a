// The dialog stack: show modes, closing and re-showing, the back key per type, destroyed
// entries, the registry, and the open animation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "dialogs/dialog_type.h"
#include "engine/core/log.h"
#include "tests/dialogs/dialog_fixture.h"

namespace wf::dialog_test {
namespace {

using ::testing::ElementsAre;
using T = DialogType;
using S = DialogShow;

// Counts overlapping matches too, because the search resumes one character after the last hit:
// "aa" occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// Pins the numbers as well as the names, so a type inserted in the middle of the enum fails here
// instead of quietly shifting those after it.
TEST(DialogTypeTable, NumbersNamesAndBackKeys) {
  struct Case {
    int value;
    const char* name;
    // Close closes the dialog, Ask does so only if the dialog agrees, Forward hands the key to the
    // dialog's own handler, and Ignore leaves the key unhandled. BackKeyPerType below runs each of
    // them.
    BackKeyReaction back;
  };
  using R = BackKeyReaction;
  const Case cases[] = {
      {0, "PromptQuit", R::Close},        {3, "Pause", R::Close},
      {4, "Setting", R::Ask},             {5, "Shop", R::Close},
      {6, "LevelClear", R::Ignore},       {7, "ChapterClear", R::Ignore},
      {9, "NetworkError", R::Close},      {11, "FreeHintCollectDialog", R::Forward},
      {13, "DailyClearDialog", R::Ignore}, {14, "DailyRewardDialog", R::Forward},
      {16, "PreferDialog", R::Close},     {17, "PaymentSuccessDialog", R::Ignore},
      {31, "WordCollectionDialog", R::Close}, {33, "PromptQuitGame", R::Close},
      {36, "ModeContinueDialog", R::Forward}, {38, "HomeLoadingDialog", R::Ignore},
      {43, "DailyDiamondsRewardDialog", R::Close}, {45, "LoadDataDialog", R::Close},
      {46, "DictionaryDialog", R::Close}, {47, "HowToPlay", R::Close},
      {52, "ImageDialog", R::Close},
      // The daily puzzle's own: the calendar's back key closes its offer first.
      {53, "DailyCalendarDialog", R::Forward}, {54, "DailyGalleryDialog", R::Close},
      // Unassigned numbers: the number as the name, and the key is not taken.
      {12, "12", R::Ignore},              {24, "24", R::Ignore},
      {25, "25", R::Ignore},              {44, "44", R::Ignore},
      {55, "55", R::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto type = static_cast<DialogType>(c.value);
    EXPECT_EQ(DialogTypeName(type), c.name);
    EXPECT_EQ(BackKeyReactionOf(type), c.back);
  }
  // Every number from 0 to 54 but the four gaps names a type.
  int known = 0;
  // The range runs past 54 so that numbers beyond the last type are seen to be unknown. 0 to 54
  // are 55 numbers; without 12, 24, 25 and 44 that leaves 51.
  for (int v = 0; v <= 60; ++v) known += IsKnownDialogType(v);
  EXPECT_EQ(known, 51);
  // The enum can also be reached through Dialog, and both spellings must give the same value.
  EXPECT_EQ(static_cast<int>(Dialog::DialogType::ImageDialog), 52);
  EXPECT_EQ(static_cast<int>(DialogShow::OVER_CURRRENT), 4);
}

TEST_F(DialogTest, TypeWithoutTemplateShowsNothingAndReportsNothing) {
  const auto rootsBefore = eng::SceneManager::AllRoots().size();
  eng::log::Capture log;
  controller->ShowDialog(T::Shop, S::DONT_SHOW_IF_OTHERS_SHOWING);
  controller->ShowDialog(T::LevelClear, S::REPLACE_CURRENT);
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_EQ(controller->GetCurrentDialog(), nullptr);
  EXPECT_TRUE(controller->dialogs().empty());
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(log.Text(), "");
  // The number of root objects is unchanged, so the failed requests left no half-built clone in
  // the scene.
  EXPECT_EQ(eng::SceneManager::AllRoots().size(), rootsBefore);
  EXPECT_FALSE(controller->TryCloseCurrentDialog());
}

TEST_F(DialogTest, TemplatesByPath) {
  eng::Template got;
  // A path but nothing that provides templates by path: found, but nothing is there.
  registry->dialogPathDicts[T::Shop] = "dialogs/shop";
  // True only says that a path is known for the type. The template can still be empty, so a caller
  // has to test both.
  EXPECT_TRUE(registry->TryGetDialog(T::Shop, got));
  EXPECT_FALSE(got);
  controller->ShowDialog(T::Shop, S::OVER_CURRRENT);
  EXPECT_FALSE(controller->IsDialogShowing());

  // A loader that throws: swallowed, false, nothing shown.
  DialogRegistry::SetPathLoader([](const std::string&) -> eng::Template { throw std::runtime_error("bad"); });
  // Unlike a missing loader, a throwing one makes the lookup itself fail.
  EXPECT_FALSE(registry->TryGetDialog(T::Shop, got));
  controller->ShowDialog(T::Shop, S::OVER_CURRRENT);
  EXPECT_FALSE(controller->IsDialogShowing());

  // A loader that finds the template; a loaded template is not kept in the dictionary.
  DialogRegistry::SetPathLoader([](const std::string& path) {
    return path == "dialogs/shop" ? DialogTemplate("LoadedShop") : eng::Template();
  });
  // Show returns null unless a TestDialog of the requested type is current afterwards, so the
  // check below covers both the loading and the showing.
  TestDialog* shop = Show(T::Shop, S::OVER_CURRRENT);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->gameObject()->name(), "LoadedShop");
  EXPECT_EQ(registry->dialogDicts.count(T::Shop), 0u);

  // A registered template wins over the path.
  registry->Register(T::Pause, DialogTemplate("PauseTemplate"));
  registry->dialogPathDicts[T::Pause] = "dialogs/shop";
  ASSERT_TRUE(registry->TryGetDialog(T::Pause, got));
  // The two sources build objects with different names, so the name of the clone tells which
  // template was used.
  EXPECT_EQ(eng::Instantiate(got)->name(), "PauseTemplate");

  // A template whose root carries no dialog shows nothing and leaves no object behind.
  registry->Register(T::RateUs, [](GameObject* parent) { return GameObject::Create("NotADialog", parent); });
  controller->ShowDialog(T::RateUs, S::REPLACE_CURRENT);
  // Although the mode was to replace, the shop is still there: the unusable clone is detected
  // before the current dialog is touched.
  EXPECT_TRUE(controller->IsDialogShowing(T::Shop));
  EXPECT_EQ(CountObjects("NotADialog"), 0);
}

TEST_F(DialogTest, SecondRegistrationWarnsOnceAndKeepsTheLaterTemplate) {
  eng::log::Capture log;
  registry->Register(T::Pause, DialogTemplate("FirstPause"));
  EXPECT_EQ(log.Text(), "");
  registry->Register(T::Pause, DialogTemplate("SecondPause"));
  // The exact message and the looser text are counted separately, so a second warning with other
  // wording would be noticed as well.
  EXPECT_EQ(Occurrences(log.Text(), "DialogRegistry=> Pause has already registered!"), 1);
  EXPECT_EQ(Occurrences(log.Text(), "has already registered"), 1);
  TestDialog* pause = Show(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->gameObject()->name(), "SecondPause");

  // Deregistering leaves the type without a template.
  pause->Close();
  registry->Deregister(T::Pause);
  // The second call finds no entry and must pass without effect.
  registry->Deregister(T::Pause);
  controller->ShowDialog(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(DialogTest, RegistryFromSceneDataWarnsForDuplicatesAndPathsOverwriteSilently) {
  eng::log::Capture log;
  DialogRegistry* second = nullptr;
  {
    // Components wake when this scope ends, not when they are added. Without it the registry would
    // read its lists while they were still empty. The checks therefore stand after the block.
    eng::BuildScope scope;  // the scene sets the lists before the registry wakes
    GameObject* go = GameObject::Create("registry2");
    second = go->AddComponent<DialogRegistry>();
    second->baseDialogs = {{T::Shop, DialogTemplate("ShopA")},
                           {T::Pause, DialogTemplate("PauseA")},
                           {T::Shop, DialogTemplate("ShopB")}};
    // Paths overwrite without a word. The total of one "already registered" further down comes
    // from the two shop templates alone.
    second->basePathDialogs = {{T::RateUs, "first"}, {T::RateUs, "second"}};
  }
  // The newest registry becomes the instance. This is how the controller finds ShopB below,
  // although nothing was registered with the fixture's own registry.
  EXPECT_EQ(DialogRegistry::Instance(), second);
  EXPECT_EQ(Occurrences(log.Text(), "DialogRegistry=> Shop has already registered!"), 1);
  EXPECT_EQ(Occurrences(log.Text(), "already registered"), 1);
  EXPECT_EQ(second->dialogPathDicts.at(T::RateUs), "second");
  TestDialog* shop = Show(T::Shop, S::OVER_CURRRENT);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->gameObject()->name(), "ShopB");
}

TEST_F(DialogTest, DontShowIfOthersShowing) {
  RegisterAll({T::Shop, T::Pause, T::ExtraWordBonus});
  // With no dialog current it shows.
  TestDialog* shop = Show(T::Shop, S::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->IsShowing());
  EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
  // Pushed and shown: "dialogOpened" comes from the push and again from the show.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogOpened:Shop", "dialogOpened:Shop"));

  // Pause (and any other such request) over the open shop is dropped: its clone is destroyed,
  // nothing else changes.
  for (DialogType t : {T::Pause, T::ExtraWordBonus}) {
    controller->ShowDialog(t, S::DONT_SHOW_IF_OTHERS_SHOWING);
    EXPECT_EQ(controller->GetCurrentDialog(), shop);
    EXPECT_EQ(CountObjects(DialogTypeName(t)), 0);
  }
  EXPECT_THAT(Stack(), ElementsAre("Shop"));
  EXPECT_TRUE(shop->IsShowing());
  // The refused requests did not show the open dialog a second time.
  EXPECT_EQ(shop->shows, 1);
  EXPECT_TRUE(Events().empty());
  // Objects are removed during a frame step, so this checks that the dropped clones going away
  // does not disturb the current dialog.
  Frames(2);
  EXPECT_EQ(controller->GetCurrentDialog(), shop);
}

TEST_F(DialogTest, DictionaryOverLevelClearAndBackWithoutReplayingTheOpenAnimation) {
  RegisterAll({T::LevelClear, T::DictionaryDialog});
  // Kept here so that the end of the test can check that the dialog still holds this very object
  // and not a fresh parameter.
  auto param = std::make_shared<DialogBaseParam>("Main");
  TestDialog* clear = Show(T::LevelClear, S::REPLACE_CURRENT, param);
  ASSERT_NE(clear, nullptr);
  // 40 frames are about 0.67 s, longer than the open animation takes.
  Frames(40);  // the open animation has run
  EXPECT_EQ(clear->mainPanel->transform().localScale, (eng::Vec3{1, 1, 1}));
  TakeEvents();

  TestDialog* dict = Show(T::DictionaryDialog, S::OVER_CURRRENT);
  ASSERT_NE(dict, nullptr);
  // Both visible, the dictionary on top.
  EXPECT_TRUE(clear->IsShowing());
  EXPECT_TRUE(clear->gameObject()->activeInHierarchy());
  EXPECT_TRUE(dict->gameObject()->activeInHierarchy());
  EXPECT_THAT(Stack(), ElementsAre("LevelClear", "DictionaryDialog"));
  EXPECT_TRUE(controller->IsDialogShowing(T::DictionaryDialog));
  Frames(40);
  // Drops the events of the opening, so the comparison after the close sees only what the close
  // sent.
  TakeEvents();

  dict->Close();
  EXPECT_EQ(controller->GetCurrentDialog(), clear);
  EXPECT_THAT(Stack(), ElementsAre("LevelClear"));
  // Showing the dialog again would raise this count and start a new open sequence; neither may
  // happen, since it was never hidden.
  EXPECT_EQ(clear->shows, 1);
  EXPECT_EQ(clear->openSequence(), nullptr);
  EXPECT_EQ(clear->mainPanel->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(clear->canvasGroup->alpha, 1.f);
  EXPECT_EQ(clear->dialogParam(), param);
  // Only made current: no "dialogOpened" for the level clear dialog.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogCleared:DictionaryDialog"));
  // Lets the closed dictionary go, and gives an animation started by mistake a frame in which to
  // move the panel away from full scale.
  Frames(1);
  EXPECT_EQ(CountObjects("DictionaryDialog"), 0);
  EXPECT_EQ(clear->mainPanel->transform().localScale, (eng::Vec3{1, 1, 1}));
}

TEST_F(DialogTest, SettingsFromPauseReplaceIt) {
  RegisterAll({T::Pause, T::Setting});
  TestDialog* pause = Show(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_NE(pause, nullptr);
  // The plain pointer can be read only until the next frame removes the object. The handle can
  // still be tested after that and then reads as empty.
  eng::Handle<Dialog> pauseHandle(pause);
  TakeEvents();

  TestDialog* settings = Show(T::Setting, S::REPLACE_CURRENT);
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(pause->IsShowing());
  // The replaced dialog is marked for destruction but still exists, so these reads are valid until
  // a frame is stepped.
  EXPECT_TRUE(pause->IsDestroying());
  EXPECT_THAT(Stack(), ElementsAre("Setting"));
  // dialogs() can also hold entries of destroyed dialogs, which Stack() leaves out. A size of 1
  // shows that the entry of the pause dialog was really removed.
  EXPECT_EQ(controller->dialogs().size(), 1u);
  // The push, the replaced dialog's close, then the show.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogOpened:Setting", "dialogCleared:Pause", "dialogOpened:Setting"));
  Frames(1);
  EXPECT_FALSE(pauseHandle);

  settings->Close();
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_TRUE(controller->dialogs().empty());
  // Closing the last dialog reports the empty stack first and the single close second.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogsCleared:Setting", "dialogCleared:Setting"));
  // A closed dialog stays closed.
  settings->Close();
  EXPECT_TRUE(Events().empty());
}

TEST_F(DialogTest, StackHidesTheCurrentAndShowsItAgainWithItsAnimation) {
  RegisterAll({T::Shop, T::FreeHintDialog});
  TestDialog* shop = Show(T::Shop, S::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_NE(shop, nullptr);
  Frames(40);
  TakeEvents();

  TestDialog* hint = Show(T::FreeHintDialog, S::STACK);
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(shop->IsShowing());
  // The covered dialog is switched off, not destroyed, and keeps its place in the stack.
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_THAT(Stack(), ElementsAre("Shop", "FreeHintDialog"));
  // The back key reaches the top dialog only.
  EXPECT_EQ(controller->GetCurrentDialog(), hint);
  Frames(40);
  TakeEvents();

  EXPECT_TRUE(controller->TryCloseCurrentDialog());
  EXPECT_EQ(controller->GetCurrentDialog(), shop);
  EXPECT_TRUE(shop->IsShowing());
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  // This is the second show. A dialog hidden by STACK is shown again in full, whereas one under
  // OVER_CURRRENT is merely made current.
  EXPECT_EQ(shop->shows, 2);
  // The open animation starts again from a faded, collapsed panel.
  EXPECT_NE(shop->openSequence(), nullptr);
  // The panel collapses in x and y only; z stays at 1.
  EXPECT_EQ(shop->mainPanel->transform().localScale, (eng::Vec3{0, 0, 1}));
  EXPECT_EQ(shop->canvasGroup->alpha, 0.f);
  // The returning dialog reports before the closed one does. It reports once and not twice,
  // because it was not pushed onto the stack again.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogOpened:Shop", "dialogCleared:FreeHintDialog"));
  Frames(40);
  EXPECT_EQ(shop->mainPanel->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(shop->canvasGroup->alpha, 1.f);
  EXPECT_THAT(Stack(), ElementsAre("Shop"));
}

TEST_F(DialogTest, BackKeyPerType) {
  // canEscape is the dialog's answer when asked, handled is what TryCloseCurrentDialog returns,
  // stillOpen is the state afterwards, and escapes counts the keys handed to the dialog's own
  // handler.
  struct Case {
    DialogType type;
    bool canEscape;
    bool handled;
    bool stillOpen;
    int escapes;
  };
  const Case cases[] = {
      {T::Pause, true, true, false, 0},
      {T::Shop, true, true, false, 0},
      {T::DictionaryDialog, true, true, false, 0},
      {T::LevelClear, true, false, true, 0},
      {T::ChapterClear, true, false, true, 0},
      {T::PaymentSuccessDialog, true, false, true, 0},
      {T::HomeLoadingDialog, true, false, true, 0},
      {T::Setting, true, true, false, 0},
      // Settings while the purchase overlay shows: the dialog refuses, the screen acts.
      {T::Setting, false, false, true, 0},
      // Only the Ask types consult the dialog.
      {T::Pause, false, true, false, 0},
      {T::FreeHintCollectDialog, true, true, true, 1},
      {T::DailyRewardDialog, true, true, true, 1},
      {T::ModeContinueDialog, true, true, true, 1},
      {static_cast<DialogType>(24), true, false, true, 0},
  };
  // With nothing open the key is not taken, so the caller can still act on it.
  EXPECT_FALSE(controller->TryCloseCurrentDialog());  // no dialog
  for (const Case& c : cases) {
    SCOPED_TRACE(DialogTypeName(c.type) + (c.canEscape ? "" : " refusing"));
    registry->Register(c.type, DialogTemplate(DialogTypeName(c.type)));
    TestDialog* d = Show(c.type, S::OVER_CURRRENT);
    ASSERT_NE(d, nullptr);
    d->canEscape = c.canEscape;
    EXPECT_EQ(controller->TryCloseCurrentDialog(), c.handled);
    // A dialog closed by the key can still be read here, because its object goes only with the
    // frame stepped at the end of the loop.
    EXPECT_EQ(d->IsShowing(), c.stillOpen);
    EXPECT_EQ(controller->IsDialogShowing(), c.stillOpen);
    EXPECT_EQ(d->escapes, c.escapes);
    // Cleans up after the cases that stay open. Where the key already closed the dialog there is
    // no current one, and the call has nothing to do.
    controller->CloseCurrentDialog();
    // Pause and Setting appear more than once in the table, and registering a type that is still
    // present would log a warning.
    registry->Deregister(c.type);
    Frames(1);
    EXPECT_FALSE(controller->IsDialogShowing());
  }
}

TEST_F(DialogTest, ForwardingTypeWithoutItsOwnHandlerStillCountsAsHandled) {
  RegisterAll({T::FreeHintCollectDialog});
  TestDialog* d = Show(T::FreeHintCollectDialog, S::REPLACE_CURRENT);
  ASSERT_NE(d, nullptr);
  // Makes TestDialog pass the key to the handler of the base class, as a dialog that does not
  // override it would.
  d->forwardsEscape = false;
  eng::log::Capture log;
  // The key counts as used even though nobody acted on it, so the screen behind does not react
  // while the dialog stays open.
  EXPECT_TRUE(controller->TryCloseCurrentDialog());
  EXPECT_TRUE(log.Contains("no receiver for OnEscapeButtonClick"));
  EXPECT_TRUE(d->IsShowing());
}

TEST_F(DialogTest, DestroyedEntryUnderTheTopIsSkipped) {
  RegisterAll({T::Shop, T::Pause, T::DictionaryDialog});
  TestDialog* shop = Show(T::Shop, S::OVER_CURRRENT);
  TestDialog* pause = Show(T::Pause, S::OVER_CURRRENT);
  TestDialog* dict = Show(T::DictionaryDialog, S::OVER_CURRRENT);
  ASSERT_TRUE(shop && pause && dict);
  // Destroying the object goes past the controller, which therefore still has an entry for it in
  // the middle of the stack.
  eng::Destroy(pause->gameObject());  // by other means than a close
  Frames(1);
  TakeEvents();

  dict->Close();
  // Once the dictionary is off the stack, the dead pause entry is next. It has to be dropped on
  // the way to the shop, which is still alive.
  EXPECT_EQ(controller->GetCurrentDialog(), shop);
  EXPECT_THAT(Stack(), ElementsAre("Shop"));
  EXPECT_EQ(controller->dialogs().size(), 1u);
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogCleared:DictionaryDialog"));

  // A dialog under the top that was closed directly only reports its close; its entry goes
  // when it comes to the top.
  TestDialog* top = Show(T::DictionaryDialog, S::OVER_CURRRENT);
  ASSERT_NE(top, nullptr);
  TakeEvents();
  shop->Close();
  EXPECT_EQ(controller->GetCurrentDialog(), top);
  // No "dialogsCleared" here, because the dictionary is still open above the shop.
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogCleared:Shop"));
  top->Close();
  EXPECT_FALSE(controller->IsDialogShowing());
  // The shop closed earlier left its entry behind. Closing the top one removes both, and only then
  // is the stack reported as empty.
  EXPECT_TRUE(controller->dialogs().empty());
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogsCleared:DictionaryDialog", "dialogCleared:DictionaryDialog"));
}

TEST_F(DialogTest, CurrentDialogDestroyedWithItsSceneIsNoLongerCurrent) {
  RegisterAll({T::Shop, T::Pause});
  TestDialog* shop = Show(T::Shop, S::OVER_CURRRENT);
  ASSERT_NE(shop, nullptr);
  eng::Destroy(shop->gameObject());
  EXPECT_FALSE(controller->IsDialogShowing());  // already while it is going
  Frames(1);
  EXPECT_FALSE(controller->TryCloseCurrentDialog());
  // The next request sees no current dialog; closing it skips the dead entry.
  TestDialog* pause = Show(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  // In this mode a request is refused while another dialog is current, so getting a dialog back
  // proves that the destroyed shop no longer counts.
  ASSERT_NE(pause, nullptr);
  TakeEvents();
  pause->Close();
  // The dead shop entry lay below the pause dialog and goes in the same close, which is why
  // "dialogsCleared" is sent.
  EXPECT_TRUE(controller->dialogs().empty());
  EXPECT_THAT(TakeEvents(), ElementsAre("dialogsCleared:Pause", "dialogCleared:Pause"));
}

TEST_F(DialogTest, CloseDialogLooksAtTheCurrentOnly) {
  RegisterAll({T::Shop, T::Pause});
  TestDialog* shop = Show(T::Shop, S::OVER_CURRRENT);
  TestDialog* pause = Show(T::Pause, S::OVER_CURRRENT);
  ASSERT_TRUE(shop && pause);
  // The shop lies under the pause dialog, so the request does not match the current one and
  // changes nothing.
  controller->CloseDialog(T::Shop);
  EXPECT_TRUE(shop->IsShowing());
  EXPECT_TRUE(controller->IsDialogShowing(T::Pause));
  // The query also looks at the current dialog only: the shop is still visible, yet the answer is
  // false until it is on top again.
  EXPECT_FALSE(controller->IsDialogShowing(T::Shop));
  controller->CloseDialog(T::Pause);
  EXPECT_FALSE(pause->IsShowing());
  EXPECT_TRUE(controller->IsDialogShowing(T::Shop));
}

TEST_F(DialogTest, OpenAnimationRunsOnRealTime) {
  RegisterAll({T::Pause});
  // Scaled time stands still from here on, so an animation that used it would stay at its first
  // frame.
  eng::Time::SetTimeScale(0);
  TestDialog* pause = Show(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_NE(pause, nullptr);
  auto& panel = pause->mainPanel->transform();
  EXPECT_EQ(pause->canvasGroup->alpha, 0.f);
  EXPECT_EQ(panel.localScale, (eng::Vec3{0, 0, 1}));
  EXPECT_EQ(pause->GetComponent<eng::ui::Canvas>()->sortingLayerName, "Dialogs");

  // 13 frames of 1/60 s are about 0.22 s.
  Frames(13);  // about 0.2 s: faded in, the panel still growing
  EXPECT_EQ(pause->canvasGroup->alpha, 1.f);
  EXPECT_GT(panel.localScale.x, 0.f);
  // Tested as unequal and not as smaller, so a panel that grows past full size for a moment also
  // passes.
  EXPECT_NE(panel.localScale.x, 1.f);
  EXPECT_EQ(panel.localScale.z, 1.f);
  // 43 frames in all, about 0.72 s, after which the sequence has finished and been let go.
  Frames(30);
  EXPECT_EQ(panel.localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(pause->openSequence(), nullptr);
}

TEST_F(DialogTest, OpenAnimationExceptionsAndTheSubmitMissingWordsSignal) {
  registry->Register(T::SubmitMissingWords, DialogTemplate("missing"));
  registry->Register(T::ImageDialog, DialogTemplate("image"));
  // Without the panel mainPanel stays null, which leaves the open animation nothing to scale.
  registry->Register(T::RateUs, DialogTemplate("plain", /*withPanel=*/false));

  TestDialog* missing = Show(T::SubmitMissingWords, S::REPLACE_CURRENT);
  ASSERT_NE(missing, nullptr);
  TakeEvents();
  Frames(20);
  EXPECT_TRUE(Events().empty());  // not before the animation ends
  Frames(20);
  // The signal falls between frames 20 and 40, after about 0.33 to 0.67 s. The fixture cuts the
  // number to three characters, so 0.500000 is recorded as 0.5.
  EXPECT_THAT(TakeEvents(), ElementsAre("LoadLevelInDialog:0.5"));

  // The image dialog and a dialog without a main panel open without animation.
  TestDialog* image = Show(T::ImageDialog, S::OVER_CURRRENT);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->openSequence(), nullptr);
  // Full scale and full alpha are there without any frame being stepped.
  EXPECT_EQ(image->mainPanel->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(image->canvasGroup->alpha, 1.f);
  TestDialog* plain = Show(T::RateUs, S::OVER_CURRRENT);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->openSequence(), nullptr);
  EXPECT_EQ(plain->canvasGroup->alpha, 1.f);
  // As long as the wait that was enough for the signal above, so a late one would have arrived by
  // now.
  Frames(40);
  // Only the submit-missing-words dialog signals the end of its animation.
  EXPECT_THAT(TakeEvents(), ::testing::Not(::testing::Contains(::testing::StartsWith("LoadLevelInDialog"))));
}

TEST_F(DialogTest, CallbacksOfShowAndClose) {
  RegisterAll({T::Pause});
  // Gets the dialog without showing it, which leaves room to attach the listeners before the first
  // event.
  Dialog* pause = controller->GetDialog(T::Pause);
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->dialogType, T::Pause);
  std::vector<std::string> calls;
  pause->OnDialogOpened.AddListener([&](Dialog*) { calls.push_back("opened"); });
  pause->OnDialogClosed.AddListener([&](Dialog* d) {
    // The close handling runs while the object still exists.
    calls.push_back(d->IsDestroying() ? "closed (going)" : "closed");
  });
  pause->OnDialogCompleteClosed.AddListener([&] { calls.push_back("complete"); });
  // This overload takes the finished dialog instead of a type, so the listeners added above are on
  // the very object that opens.
  controller->ShowDialog(pause, S::OVER_CURRRENT, std::make_shared<DialogBaseParam>("LevelClearDialog"));
  pause->Show();  // already showing: nothing
  EXPECT_EQ(DialogParamAs<DialogBaseParam>(pause->dialogParam())->From, "LevelClearDialog");
  Frames(1);
  pause->Close();
  // A repeated close must not run the callbacks again.
  pause->Close();
  // On closing, the completion callback comes first. When the closed callback runs, destruction
  // has already been requested, but the object can still be used.
  EXPECT_THAT(calls, ElementsAre("opened", "complete", "closed (going)"));
  Frames(1);
  EXPECT_FALSE(controller->IsDialogShowing());
}

TEST(DialogUtilsTest, ModifyTopKeepsOnlyTheCounter) {
  // This test does not use the fixture, so it resets the engine itself before and after.
  eng::Engine::Reset();
  GameObject* parent = GameObject::Create("dialog");
  GameObject* top = GameObject::Create("Top", parent);
  GameObject* hud = GameObject::Create("LevelHudGroup", top);
  GameObject* coins = GameObject::Create("CoinGroup", top);
  GameObject* add = GameObject::Create("AddImage", coins);
  GameObject* amount = GameObject::Create("Amount", coins);
  GameObject* title = GameObject::Create("title button", top);
  // Only CoinGroup stays on among the children of Top, and inside it AddImage is switched off
  // while the amount remains.
  DialogUtils::ModifyTop(parent);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(add->activeSelf());
  EXPECT_FALSE(title->activeSelf());
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_TRUE(amount->activeSelf());
  // A null parent and a parent without a Top child must both be accepted and left alone.
  DialogUtils::ModifyTop(nullptr);
  DialogUtils::ModifyTop(GameObject::Create("no top"));
  eng::Engine::Reset();
}

}  // namespace
}  // namespace wf::dialog_test
