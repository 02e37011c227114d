// The tutorial's hands on the UI, implemented by the UI's tutorial view. The
// engine calls only the first two; the commands call the rest. Ids are the
// string ids of tutorial targets (UI elements or scene objects registered
// with the view) and of target groups.
#pragma once

#include <functional>
#include <string>

namespace korvel::Commons::Ftue {

class IFtueControl {
public:
    using InputReceived = std::function<void(const std::string& id)>;

    virtual ~IFtueControl() = default;
    virtual void ActivateFtueState() = 0;
    virtual void DeactivateFtueState() = 0;
    virtual void DisplayUiGroup(const std::string& uiGroupId) = 0;
    virtual void HideUiGroup(const std::string& uiGroupId) = 0;
    // Arms the target for input; `inputReceived` becomes the one listener of
    // that id and hears it when the UI reports it through HandleButtonCommand.
    virtual void ListenToInputId(const std::string& inputId, InputReceived inputReceived) = 0;
    virtual void RemoveListener(const std::string& id) = 0;
    // Input from a UI element; nothing happens when nobody waits for `id`.
    virtual void HandleButtonCommand(const std::string& id) = 0;
    virtual void DisplayTarget(const std::string& targetId) = 0;
    virtual void HideTarget(const std::string& targetId) = 0;
    virtual void SetButtonGroupInteractable(const std::string& uiGroupId) = 0;
    virtual void SetButtonGroupNotInteractable(const std::string& uiGroupId) = 0;
    virtual void SetTargetButtonInteractable(const std::string& targetId) = 0;
    virtual void SetTargetButtonNotInteractable(const std::string& targetId) = 0;
    virtual void ActivateFtueOverlay() = 0;
    virtual void HideFtueOverlay() = 0;
    virtual void MoveFtueTargetOverTheOverlay(const std::string& target) = 0;
    virtual void RestoreFtueTargetUnderTheOverlay(const std::string& target) = 0;
    virtual void SetTargetMeshRendererVisible(const std::string& targetId) = 0;
    virtual void SetTargetMeshRendererInvisible(const std::string& targetId) = 0;
    virtual void ForceClickButton(const std::string& targetId) = 0;
    virtual void FocusCameraAt(const std::string& uiTargetId) = 0;
    virtual void ReleaseCamera() = 0;
    virtual void ActivateCinematicOverlay() = 0;
    virtual void HideCinematicOverlay() = 0;
    virtual void ForceCoinGenerationReward() = 0;
};

}  // namespace korvel::Commons::Ftue
