#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/system/fw_lang.h"

// What the player has agreed to, and how the advert network and the attribution service are told.
namespace tide::AgreeModule {

struct AgreeModuleSet {
    enum class ConsentType { Analysis = 1, Ad = 2, PointProgram = 3, Count = 3 };

    /// One reading of the player's three consents.
    struct ConsentAgreementInfo {
        int _agreedCount = 0;
        bool _isAnalysis = false;
        bool _isAd = false;
        bool _isPointProgram = false;

        ConsentAgreementInfo() = default;
        ConsentAgreementInfo(bool isAnalysis, bool isAd, bool isPointProgram)
            : _agreedCount(int(isAnalysis) + int(isAd) + int(isPointProgram)),
              _isAnalysis(isAnalysis),
              _isAd(isAd),
              _isPointProgram(isPointProgram) {}
        bool _isAllAgreed() const { return _agreedCount == 3; }
    };

    // The records of the consent service's answer.
    struct consentInfosDetails {
        int consent_type = 0;
        int consent_flg = 0;  ///< 1 when agreed.
    };
    struct consentInfoResult {
        std::string userId;
        std::optional<std::vector<consentInfosDetails>> details;
    };
    struct consentInfosResponce {
        bool ok = false;
        consentInfoResult results;
    };

    /// Tells the attribution service all three, and the advert network whether its adverts may be chosen for the
    /// player. Nothing is stored.
    static void SetAdGDPR(const ConsentAgreementInfo& info);
    /// No details give no consent at all.
    static ConsentAgreementInfo toConsentAgreementInfo(const consentInfosResponce& response);
    /// The consent service's address, from the settings.
    static std::string getUrl();
};

/// The language codes of the consent service.
struct AgreeModuleLang {
    enum class LangType { English, Japanese, ZhCN, ZhTW, Ko, Count };
    static constexpr const char* LangStrings[] = {"en", "ja", "ZhCN", "zhTW", "ko"};

    static std::string getLang(FwLang::Lang lang = FwLang::getCurrentLang());
};

}  // namespace tide::AgreeModule
