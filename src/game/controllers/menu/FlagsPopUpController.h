// The list in which the player chooses the flag that the buildings fly, with a picture and a model of the chosen or
// previewed one. The first flag, and any priced in diamonds, are owned from the start.
#pragma once

#include "engine/core/Pool.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "game/Prelude.h"
#include "game/controllers/menu/CurrencyInfoController.h"
#include "game/controllers/menu/FlagButtonController.h"
#include "game/settings/GameSettings.h"

namespace Game {

struct FlagsPopUpControllerFields {
    Prefab _buttonInstance;  // makes its object a FlagButtonController
    Handle<SceneObject> _content;
    const GameSettings* _gameSettings = nullptr;
    Handle<RawImage> _selectedFlag;
    Handle<ModelRenderer> _meshRenderer;
    Handle<CurrencyInfoController> _currencyInfoController;
    Handle<SceneObject> _selectedIcon;
    Handle<SceneObject> _previewIcon;
};

class FlagsPopUpController : public Component, private FlagsPopUpControllerFields {
public:
    static constexpr int _flagMaterialId = FlagsSettings::kMaterialId;

    explicit FlagsPopUpController(FlagsPopUpControllerFields fields);

    void UpdateInteractableBuyButtons();
    void UpdateSelectedButtons();
    // Whether the picture shows the chosen flag, or only a preview.
    void SetSelected(bool value);

private:
    static constexpr int kNoPreview = -1;

    void OnActivate() override;
    void OnDeactivate() override;

    const std::vector<FlagsSettings::Flag>& flags() const { return _gameSettings->flagsSettings.flags; }
    int chosenId() const;
    bool IsOwned(int id) const;
    Handle<FlagButtonController> CreateButton();
    void AddButton(int id);
    void ShowFlag(int id);

    void OnSelectButtonClick(int id);
    void OnBuyButtonClick(int id);
    void OnPreviewButtonClick(int id);

    Pool<Handle<FlagButtonController>> _buttonsPool;
    std::vector<Handle<FlagButtonController>> _buttons;  // indexed by id
    int _previewId = kNoPreview;
};

}  // namespace Game
