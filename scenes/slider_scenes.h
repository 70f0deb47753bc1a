#pragma once
// The presentation scenes "Slider Scene" (the play screen with a fixed answer per picture) and
// "Slider Scene2" (a picture and four country names to choose from). No screen of the game
// goes to them; they show the game off.
namespace wf::scenes {

void BuildSliderScene();
void BuildSliderScene2();

}  // namespace wf::scenes
