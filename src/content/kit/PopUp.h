// The frame of every pop-up: a dimmed backdrop that swallows taps, and a titled panel that springs up when shown.
#pragma once

#include "content/kit/Controls.h"

namespace content::kit {

// An inactive object that dims its whole parent and keeps taps from what lies beneath.
SceneObject& AddBackdrop(SceneObject& parent, std::string name);

// A centred panel whose title, a caption, sits on a ribbon across its top edge and covers its top 70 units.
SceneObject& AddTitledPanel(SceneObject& parent, std::string name, Vec2 size, const std::string& titleKey,
                            Tone ribbon = kNavigate);

// On a panel's top right corner.
Button& AddCloseButton(SceneObject& panel, std::string name);

struct PopUp {
    SceneObject& root;
    SceneObject& panel;
    // Named after the pop-up with "Close" added. It does nothing until it is given a listener.
    Button& closeButton;

    void CloseOnClick() const;
};

// All three together.
PopUp AddPopUp(SceneObject& parent, const std::string& name, Vec2 size, const std::string& titleKey);

}  // namespace content::kit
