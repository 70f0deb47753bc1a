// The dictionary dialog on the real play scene: opened from the dictionary button after words
// were found through the wheel, it pages through them (newest first) and shows the definitions
// of the built-in dictionary, read when the dialog first opens.
#include "content/text_utils.h"
#include "dialogs/help/dictionary_dialog.h"
#include "content/game_data.h"
#include "engine/services/localization.h"
#include "engine/ui/widgets.h"
#include "play/decorations.h"
#include "tests/dialogs_help/help_fixture.h"

namespace wf::help_test {
namespace {

class DictionaryDialogScene : public HelpScene {
 protected:
  DictionaryDialog* Open() {
    eng::GameObject* button = LayoutWords::instance->dictionaryButton;
    EXPECT_TRUE(button->activeInHierarchy()) << "the dictionary button is hidden";
    player.Tap(button);
    auto* d = Current<DictionaryDialog>();
    EXPECT_NE(d, nullptr) << "no dictionary dialog";
    return d;
  }
  static std::string Word(int i) { return TextUtils::Utf16ToUtf8(Game::wordsForDict.at(static_cast<size_t>(i))); }
  // The page of word i, under the heading lead + head word + tail.
  static void ExpectShows(DictionaryDialog* d, int i, const std::string& lead, const std::string& tail = "") {
    const std::string w = Word(i);
    EXPECT_EQ(d->index, i);
    EXPECT_EQ(d->titleText->text, Game::WrittenWord(w));
    EXPECT_EQ(d->wordText->text, lead + Game::GetBaseWord(w) + tail);
    const std::string page = Game::GetWordDefintion(w);
    EXPECT_EQ(d->definitionText->text, page == Game::kNoDefinition ? eng::Localization::Translate(page) : page);
  }
};

TEST_F(DictionaryDialogScene, PagesThroughTheFoundWordsInEnglish) {
  ASSERT_TRUE(Start("en", "dict_en"));
  GoTo(LevelWithAnswers(10, 4));
  FindAnswers(3);
  ASSERT_EQ(Game::wordsForDict.size(), 3u);
  EXPECT_TRUE(Game::dictDef.empty()) << "the dictionary is read when the dialog first opens";

  DictionaryDialog* d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->dialogContext->Words.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextUtils::Utf16ToUtf8(d->dialogContext->Words[static_cast<size_t>(i)].Word), Word(i));
    EXPECT_TRUE(d->dialogContext->Words[static_cast<size_t>(i)].Definition.empty());
  }
  ScenePlayer::Frames(2);
  ASSERT_TRUE(d->wordShown());
  ScenePlayer::Seconds(0.6f);  // the open animation
  EXPECT_TRUE(Game::dictDef.count("en"));
  ExpectShows(d, 0, "Definitions of ");
  // Real answers of a level have real entries: a page of numbered senses.
  EXPECT_EQ(d->definitionText->text.rfind("1. (", 0), 0u) << d->definitionText->text;

  // Arrows, dots and the page's height.
  EXPECT_TRUE(d->prevButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(d->nextButton->gameObject()->activeInHierarchy());
  ASSERT_EQ(d->progressGroup->dots.size(), 3u);
  EXPECT_EQ(d->progressGroup->currentIndex, 0);
  EXPECT_FLOAT_EQ(d->contentTransform->rect().height,
                  d->wordText->rectTransform()->rect().height + d->definitionText->preferredHeight() + 30);

  // Next from the third word shows the first; previous from the first shows the third.
  const int order[] = {1, 2, 0};
  for (int want : order) {
    player.Tap(d->nextButton->gameObject());
    ExpectShows(d, want, "Definitions of ");
    EXPECT_EQ(d->progressGroup->currentIndex, want);
  }
  player.Tap(d->prevButton->gameObject());
  ExpectShows(d, 2, "Definitions of ");

  // A page scrolled down comes back to the top on the next word.
  d->contentTransform->SetAnchoredPosition({0, 200});
  player.Tap(d->nextButton->gameObject());
  ScenePlayer::Frames(2);
  EXPECT_FLOAT_EQ(d->contentTransform->anchoredPosition().y, 0);

  // Close: the dialog goes and the board takes presses again.
  player.Tap(d->gameObject()->FindInChildren("close"));
  ScenePlayer::Frames(2);
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
}

TEST_F(DictionaryDialogScene, OneWordInSpanish) {
  ASSERT_TRUE(Start("es", "dict_es"));
  GoTo(LevelWithAnswers(10, 3));
  FindAnswers(1);
  ASSERT_EQ(Game::wordsForDict.size(), 1u);
  DictionaryDialog* d = Open();
  ASSERT_NE(d, nullptr);
  const float areaBefore = 1010;  // the template's height of the page area
  ScenePlayer::Frames(2);
  ExpectShows(d, 0, "Definiciones de ");
  EXPECT_TRUE(Game::dictDef.count("es"));
  // One word: no arrows, no dots, and a page area 160 units taller.
  EXPECT_FALSE(d->prevButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(d->nextButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(d->progressGroup->gameObject()->activeInHierarchy());
  EXPECT_FLOAT_EQ(d->definitionTransform->sizeDelta().y, areaBefore + DictionaryDialog::kSingleWordGrowth);
}

// A word is looked up as the wheel spells it and shown as it is written: the Spanish board
// asks for "dia", the dictionary's page is titled "día". A word without an entry says so in
// Spanish.
TEST_F(DictionaryDialogScene, SpanishWordsAreShownWithTheirAccents) {
  ASSERT_TRUE(Start("es", "dict_es_accent"));
  // The first level with an answer that is written with an accent, found alone.
  int ordinal = 0;
  std::u16string accented;
  for (int o = 1; o <= Game::GetTotalLevelsOrdinal() && !ordinal; ++o)
    for (const auto& a : Game::GetLevelAt(o).answers)
      if (Game::WrittenWord(a) != a) {
        ordinal = o;
        accented = a;
        break;
      }
  ASSERT_GT(ordinal, 0) << "no accented answer in the Spanish content";
  GoTo(ordinal);
  player.Swipe(accented);
  ScenePlayer::Seconds(1.2f);
  ASSERT_EQ(Game::wordsForDict.size(), 1u);
  DictionaryDialog* d = Open();
  ASSERT_NE(d, nullptr);
  ScenePlayer::Frames(2);
  const std::string written = TextUtils::Utf16ToUtf8(Game::WrittenWord(accented));
  EXPECT_NE(written, TextUtils::Utf16ToUtf8(accented));
  EXPECT_EQ(d->titleText->text, written);
  ExpectShows(d, 0, "Definiciones de ");

  d->dialogContext->Words[0].Word = u"qzxv";
  d->AdjustWordUI();
  EXPECT_EQ(d->titleText->text, "qzxv");
  EXPECT_EQ(d->definitionText->text, "Lo sentimos, no tenemos una definición para esta palabra");
}

// The heading over the page reads in the game's language, also where the senses are English
// translations.
struct Heading {
  const char* lang;
  const char* lead;
  const char* tail;
};
class DictionaryHeading : public DictionaryDialogScene, public ::testing::WithParamInterface<Heading> {};

TEST_P(DictionaryHeading, ReadsInTheGameLanguage) {
  const Heading& h = GetParam();
  ASSERT_TRUE(Start(h.lang, std::string("dict_heading_") + h.lang));
  GoTo(LevelWithAnswers(10, 3));
  FindAnswers(1);
  ASSERT_EQ(Game::wordsForDict.size(), 1u);
  DictionaryDialog* d = Open();
  ASSERT_NE(d, nullptr);
  ScenePlayer::Frames(2);
  ExpectShows(d, 0, h.lead, h.tail);
}

INSTANTIATE_TEST_SUITE_P(Languages, DictionaryHeading,
                         ::testing::Values(Heading{"pt", "Definições de ", ""},
                                           Heading{"tr", "", " kelimesinin anlamları"},
                                           Heading{"ar", "معاني كلمة ", ""}),
                         [](const auto& info) { return std::string(info.param.lang); });

// Without found words the button stays hidden, and in a language without a dictionary too.
TEST_F(DictionaryDialogScene, ButtonOnlyWithWordsAndADictionary) {
  ASSERT_TRUE(Start("fa", "dict_fa"));
  GoTo(LevelWithAnswers(10, 3));
  EXPECT_FALSE(LayoutWords::instance->dictionaryButton->activeSelf());
  FindAnswers(1);
  EXPECT_FALSE(Game::wordsForDict.empty());
  EXPECT_FALSE(LayoutWords::instance->dictionaryButton->activeSelf());
}

}  // namespace
}  // namespace wf::help_test
