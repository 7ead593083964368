/*
 * Copies each step's template, inactive, and gives the controller the same copy twice, in a named
 * field and at the end of Steps, so the order of calls sets the order of the list.
 */
#include "content/steps/ring_finishing.h"

#include "steps/choice/choose_decoration_step.h"
#include "steps/signature/signature_step.h"

namespace bauble {

void AddEngraving(BaseStepController& controller) {
    const Ref<SignatureStep> engraving = AddStep<SignatureStep>(SignatureStep::TEMPLATE_KEY);
    controller.signatureStep = engraving;
    controller.Steps.push_back(engraving);
}

void AddFinishChoice(BaseStepController& controller) {
    const Ref<ChooseDecorationStep> choice = AddStep<ChooseDecorationStep>("ChooseDecorationStep");
    controller.chooseDecorationStep = choice;
    // The holder step belongs to the choice, so it gets a field but no entry in Steps.
    controller.placeHolderJewelStep = choice->placeHolderStep;
    controller.Steps.push_back(choice);
}

}  // namespace bauble
