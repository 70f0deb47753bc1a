#pragma once
// What a dialog is handed when it is shown. Every parameter record implements IDialogParam;
// each dialog casts its dialogParam to the record it expects.
#include <memory>
#include <string>
#include <utility>

namespace wf {

class IDialogParam {
 public:
  virtual ~IDialogParam() = default;
};
using DialogParamPtr = std::shared_ptr<IDialogParam>;

// The general parameter: where the dialog was opened ("Main", "LevelClearDialog",
// "ChapterClearDialog").
class DialogBaseParam : public IDialogParam {
 public:
  DialogBaseParam() = default;
  explicit DialogBaseParam(std::string from) : From(std::move(from)) {}
  std::string From;
};

// The parameter of a dialog as the record it expects (nullptr when it is another one).
template <class P>
std::shared_ptr<P> DialogParamAs(const DialogParamPtr& param) {
  return std::dynamic_pointer_cast<P>(param);
}

}  // namespace wf
