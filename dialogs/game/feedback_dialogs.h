#pragma once
// The players' feedback about the current level:
//   FeedBackOptionsDialog      (from the play screen and the clear dialogs): a missing word, words
//                              that are too difficult, or a mail to the makers;
//   SubmitMissingWordsDialog   words swiped on a small copy of the wheel, collected in a list
//                              (Game::SwipeWordsToSubmit, kept while the level is the same) and
//                              sent to "/submit_extra_words";
//   SubmitDifficultWordsDialog words of the level ticked in a list and sent to
//                              "/submit_difficult_words".
// Both submission dialogs show the answer as a short tip banner: thanks (then they close), a
// network problem or a refusal (they stay, with the list as it was, so the player can retry).
#include <string>
#include <vector>

#include "core/app_event_dispatcher.h"
#include "dialogs/dialog.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/text_preview.h"

namespace wf {

class FeedBackOptionsDialog : public Dialog {
 public:
  // False until the first show after creation or after a close.
  bool isInited = false;

  void OnContactButtonClick();
  void OnMissinWordClicked();
  void OnDifficultWordClicked();
  void OnCloseClicked();

 protected:
  void OnShow() override;
  void DoClose() override;
};

// What both submission dialogs share: the tip banner, the list of words, the submit button.
class SubmitWordsDialog : public Dialog {
 public:
  // Tip texts (terms of the localisation table).
  static constexpr const char* kThanks = "Thank you for your feedback";
  static constexpr const char* kNetworkProblem = "Couldn't send the feedback!, network problem";
  static constexpr const char* kPleaseMail = "Couldn't send the feedback!, please email us";

  // --- set in the template
  // The tip banner: a CanvasGroup on its root and a Text (with a LocalizedText) in it.
  eng::Template tipTemplate;
  eng::ui::Button* submitButton = nullptr;
  eng::ui::Text* submitButtonLabel = nullptr;
  // A list item: a Button on its root, an Image "bg" and a Text "text".
  eng::Template itemTemplate;
  eng::Vec2 itemSize{260, 104};
  eng::ui::RectTransform* extraWordsContainerRectTransform = nullptr;
  eng::Color itemTextColor = eng::Color::Hex(0x323A4D);
  // Shown in the list's place while it has no word (its text says why, a term of its own).
  eng::GameObject* emptyNote = nullptr;

  // --- state
  bool isInited = false;
  bool sending = false;  // a submission is under way (further presses wait for its answer)
  std::string lastTip;   // the last tip asked for (the one on screen while it shows)
  int tipCount = 0;

  // Shows `message` (a term) as a banner over the dialog for 1.7 s; with `andclose` the main
  // panel hides at once and the dialog closes when the banner has gone.
  void ShowTip(const std::string& message, bool andclose);
  virtual void OnSubmitClicked() = 0;
  void OnCloseClicked();

  // The list's items (in list order).
  std::vector<eng::GameObject*> Items() const;

 protected:
  // Analytics category of the dialog's open and close.
  virtual const char* Category() const = 0;
  // Sends the words as a JSON array to `endpoint`, then tips the answer; `onSent` runs when the
  // server took them.
  void Send(const char* endpoint, const std::vector<std::u16string>& words, void (SubmitWordsDialog::*onSent)());
  // Rebuilds the list: one item per word, tinted `selected` or not; a tap calls `onTap`.
  void FillList(const std::vector<std::u16string>& words, const std::vector<std::u16string>& selected,
                void (SubmitWordsDialog::*onTap)(const std::u16string&));
  void SetSubmitLabel(bool any);
  void PlayOpenOnce(const char* openCategory);
  void DoClose() override;

 private:
  int submitListener_ = 0;
};

class PanMissingWords;

class SubmitMissingWordsDialog : public SubmitWordsDialog {
 public:
  PanMissingWords* pan = nullptr;  // set in the template

  // Judges a word swiped on the dialog's wheel: too short, already listed, an answer or an extra
  // word of the level give a tip; any other word joins the list.
  void CheckWord(const std::u16string& word);
  void LoadLevelInDialog(AppEventOf<float>& e);
  void UpdateView();
  void OnSubmitClicked() override;
  void OnItemTapped(const std::u16string& word);
  void OnSent();

  void OnDestroy() override;

 protected:
  const char* Category() const override { return "mssing_words_panel"; }
  void OnShow() override;

 private:
  bool listening_ = false;
};

class SubmitDifficultWordsDialog : public SubmitWordsDialog {
 public:
  std::vector<std::u16string> selectedWords;  // ticked, in the order they were ticked

  void UpdateView();
  void OnSubmitClicked() override;
  void OnItemTapped(const std::u16string& word);
  void OnSent();

 protected:
  const char* Category() const override { return "SubmitDifficultWordsDialog"; }
  void OnShow() override;
};

// The preview above the dialog's wheel: the word being formed on a pill that grows with it, and
// the flash of a judged word.
class TextPreviewMissingWords : public eng::Component {
 public:
  // --- set in the template
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::RectTransform* backgroundRT = nullptr;
  eng::ui::Text* text = nullptr;
  eng::ui::Image* backgroundImage = nullptr;
  eng::GameObject* content = nullptr;
  PreviewSprite NormalSelected, CorrectSelected, WrongSelected;

  // --- state
  std::u16string word;
  std::u16string actualText;

  void SetIndexes(const std::vector<int>& indexes);
  void SetNormalSprite();
  void SetSpriteWithAnimation(const PreviewSprite& sprite);

  void Awake() override;

 private:
  eng::tween::SequencePtr seq_;
};

// The colour of the dialog wheel's line (on the line's object).
class LineDrawerMissingWords : public eng::Component {
 public:
  eng::Color originalColor = eng::Color::White();
};

// A small copy of the letter wheel inside the missing-words dialog. It takes the play wheel's
// letter boxes, lays them on a circle (an ellipse for six letters or more in a wide room), and
// hands each swiped word to the dialog.
class PanMissingWords : public eng::Component, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
 public:
  // --- set in the template
  eng::Template letterObject;  // null: the play wheel's (Pan::instance->letterObject)
  eng::ui::RectTransform* centerPoint = nullptr;
  eng::ui::RectTransform* leftPoint = nullptr;
  eng::ui::RectTransform* topPoint = nullptr;
  eng::ui::RectTransform* canvas = nullptr;  // distances are measured in its units
  TextPreviewMissingWords* preview = nullptr;
  eng::ui::LineRenderer* line = nullptr;
  SubmitMissingWordsDialog* dialog = nullptr;
  float loadDelay = 2;  // the wheel builds itself this long after it is created

  // --- state
  float RADIUS2 = 0;
  float RADIUSBIG = 0;
  std::vector<class Letter*> letters;
  std::vector<eng::Vec2> letterPoses;
  std::vector<int> currentIndexes;
  bool isDragging = false;

  struct Geometry {
    int boxSize = 0;
    float radiusX = 0, radiusY = 0;  // equal on a circle
    bool ellipse = false;
    float radius2 = 0, radiusBig = 0;
  };
  // The boxes of a wheel of n letters with room V above and H to the side of its centre.
  static Geometry ComputeGeometry(int n, float roomAbove, float roomSide);

  void LoadLevel();
  void CreateLetters();
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

  void Start() override;
  void Update() override;

 private:
  float CanvasDistance(int k, eng::Vec2 screen) const;
  int Nearest(eng::Vec2 screen) const;
  void SetSelectedLetters();
  void ClearLine();
  eng::Vec2 pointer_;
};

}  // namespace wf
