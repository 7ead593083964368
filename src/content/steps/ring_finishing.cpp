#include "content/steps/ring_finishing.h"

#include "steps/choice/choose_decoration_step.h"

namespace bauble {

void AddFinishChoice(BaseStepController& controller) {
    const Ref<ChooseDecorationStep> choice = AddStep<ChooseDecorationStep>("ChooseDecorationStep");
    controller.chooseDecorationStep = choice;
    controller.placeHolderJewelStep = choice->placeHolderStep;
    controller.Steps.push_back(choice);
}

}  // namespace bauble
