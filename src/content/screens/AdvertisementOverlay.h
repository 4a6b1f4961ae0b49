// What the local advertisement service shows over every scene: the card with its countdown, the privacy dialog and the
// debugging view. Nothing beneath any of them takes a touch.
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

class AdvertisementOverlay : public Component {
private:
    void OnWake() override;
    void OnFrame() override;

    void BuildCard();
    void BuildPrivacyDialog();
    void BuildDebugView();
    void UpdateCard();
    void UpdateDebugView();

    Handle<SceneObject> _canvas;
    Handle<SceneObject> _card;
    Handle<SceneObject> _rewardNote;
    Handle<Text> _countdown;
    Handle<Image> _dial;
    Handle<SceneObject> _privacyDialog;
    Handle<SceneObject> _debugView;
    Handle<Text> _debugText;
};

}  // namespace content
