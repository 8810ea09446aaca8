#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace Tolva {

class PrivacyPolicyPopup;

/// The age gate: keeps the age that the player entered, derives the ads' content rating and the child
/// flag from it, and runs the popup that asks for it.
class PrivacyPolicyAdapter : public Singleton<PrivacyPolicyAdapter> {
public:
    static constexpr int COMPARE_CHILD_AGE = 13;
    static constexpr int COMPARE_MA = 18;
    static constexpr int COMPARE_T = 12;
    static constexpr int COMPARE_PG = 7;
    static constexpr const char* AGE_SET_KEY = "tolva_ageSettingYear";
    static constexpr const char* FIRST_SET_AGE_KEY = "tolva_firstSettingAge";

    /// Loads the stored answer, so that no ad request or event can come before it.
    PrivacyPolicyAdapter() { Init(); }

    bool IsChildPrivacy = false;
    // The content rating. A flag is never cleared during a run; the highest one set counts.
    bool IsPrivacyG = false;
    bool IsPrivacyPG = false;
    bool IsPrivacyT = false;
    bool IsPrivacyMA = false;
    /// The age popup was shown in this run.
    bool IsShowPopup = false;

    /// Reads the stored answer and rates the player by the age reached since.
    void Init();
    /// Whether an age is known.
    bool IsDataSetting() const { return _settingYear != 0; }
    /// Finds the popup in the title scene, and destroys it at once when an age is known.
    void InitPopup();
    /// Shows the popup and runs `callback` when it closes; runs it at once when an age is stored or
    /// there is no popup.
    void CheckSettingAndShowPolicyPopup(Callback<> callback);
    /// Stores the entered age, rates the player, and has the preloaded ads replaced by fitting ones.
    void SetChildPrivacy(int age);
    void DestroyPopup();
    /// Sets the rating and the child flag for an age in whole years.
    void SetContentsLabel(int age);

private:
    Ref<PrivacyPolicyPopup> _policyPopup;
    int _settingYear = 0;
    int _settingAge = 0;
};

} // namespace Tolva
