// Loads and shows advertisements. Every request is answered in a later frame by a notification of its kind.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

struct AdNotifications {
    Event<> loaded;
    Event<> loadFailed;
    Event<> opened;
    Event<> openFailed;
    Event<> closed;
    Event<> earned;  // rewarded ads only: at most once for a showing, just before it closes
};

struct PrivacyDialogColors {
    Color titleBackground;
    Color titleText;
    Color contentBackground;
    Color contentText;
    Color buttonBackground;
    Color buttonText;
};

struct AdConfiguration {
    bool privacyDialogEnabled = false;
    PrivacyDialogColors colors;
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
};

class AdService : public Facility<AdService> {
public:
    virtual ~AdService() = default;

    virtual void Configure(AdConfiguration configuration) = 0;
    virtual void Initialize() = 0;
    virtual bool isReady() const = 0;

    virtual void Load(AdKind kind) = 0;
    virtual void Show(AdKind kind, std::string_view placement) = 0;
    virtual void OpenDebugView() = 0;

    AdNotifications& notifications(AdKind kind) { return _notifications[static_cast<std::size_t>(kind)]; }

private:
    std::array<AdNotifications, 2> _notifications;
};

}  // namespace engine
