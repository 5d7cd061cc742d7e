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

    /// The consent service's base addresses, from the settings.
    static std::string SandboxUrl();
    static std::string ReleaseUrl();
    // The service's own words for its two refusals.
    static constexpr const char* notUser = "存在しないユーザです";
    static constexpr const char* notAgreeModule = "許諾種別が有効な規約が存在しないか、存在しないユーザーです";

    // The records of the consent service, JSON objects keyed by these names.
    struct consentInfosRequest {
        std::string user_id;
    };
    struct consentRequest {
        std::string user_id;
        std::string lang;  ///< One of AgreeModuleLang::LangStrings.
        std::string callback_url;
        int logo_kind = 0;
    };
    struct consentResult {
        std::string url;
    };
    struct consentResponce {
        bool ok = false;
        consentResult results;
    };
    struct error {
        bool ok = false;
        std::vector<std::string> errors;
    };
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
    /// The address that requests go to: the release one.
    static std::string getUrl() { return ReleaseUrl(); }
};

/// The language codes of the consent service.
struct AgreeModuleLang {
    enum class LangType { English, Japanese, ZhCN, ZhTW, Ko, Count };
    static constexpr const char* LangStrings[] = {"en", "ja", "ZhCN", "zhTW", "ko"};

    static std::string getLang(FwLang::Lang lang = FwLang::getCurrentLang());
};

}  // namespace tide::AgreeModule
