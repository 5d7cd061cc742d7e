/*
 * Turns the consent service's answer into three flags, hands such flags to the reports, the
 * attribution service and the adverts, and supplies the service's addresses and language codes.
 * Nothing is kept between calls: toConsentAgreementInfo only builds a value, and its caller must
 * pass that to SetAdGDPR for it to take effect.
 */
#include "flow/title/agree_module.h"

#include "engine/platform/platform.h"
#include "engine/platform/services/adverts.h"
#include "engine/platform/services/reports.h"
#include "engine/platform/settings.h"
#include "services/marketing_reports.h"

namespace tide::AgreeModule {

void AgreeModuleSet::SetAdGDPR(const ConsentAgreementInfo& info) {
    // The reports record only with the player's leave, so that comes first, and the consent event with it.
    platform().reports().setConsent(info._isAnalysis);
    AttributionController::setGDPR(info._isAd, info._isAnalysis, info._isPointProgram);
    platform().adverts().setConsent(info._isPointProgram);
}

AgreeModuleSet::ConsentAgreementInfo AgreeModuleSet::toConsentAgreementInfo(const consentInfosResponce& response) {
    if (!response.results.details)
        return {};
    bool agreed[3] = {false, false, false};
    for (const consentInfosDetails& detail : *response.results.details) {
        // Types 1 to 3 fill slots 0 to 2, so type 2 with flag 1 sets agreed[1], the advert
        // consent. Other types are ignored, and a type that is not listed stays refused.
        if (detail.consent_flg == 1 && detail.consent_type >= 1 && detail.consent_type <= 3)
            agreed[detail.consent_type - 1] = true;
    }
    return {agreed[0], agreed[1], agreed[2]};
}

std::string AgreeModuleSet::SandboxUrl() {
    return platform().settings().text("consentServiceSandboxUrl");
}

std::string AgreeModuleSet::ReleaseUrl() {
    return platform().settings().text("consentServiceUrl");
}

std::string AgreeModuleLang::getLang(FwLang::Lang lang) {
    using enum FwLang::Lang;
    switch (lang) {
        case Japanese: return LangStrings[toIndex(LangType::Japanese)];
        case SimplifiedChinese: return LangStrings[toIndex(LangType::ZhCN)];
        case TraditionalChinese: return LangStrings[toIndex(LangType::ZhTW)];
        case Korean: return LangStrings[toIndex(LangType::Ko)];
        // A language without a case of its own is served in English.
        default: return LangStrings[toIndex(LangType::English)];
    }
}

}  // namespace tide::AgreeModule
