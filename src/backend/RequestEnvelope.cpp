/*
 * Composes the text that accompanies a request by adding groups of fields to one form, in the
 * order in which buildRequestEnvelope calls the helpers. The figures are read from their managers
 * at the moment of the call, so the body describes the player as of then. Only the request counter
 * and the push id are held here between calls.
 */
#include "backend/RequestEnvelope.h"

#include "app/GameplayUI.h"
#include "backend/Form.h"
#include "backend/IntegrityTag.h"
#include "core/Helper.h"
#include "core/Localize.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "economy/DealsManager.h"
#include "economy/FacebookManager.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/HelperOneSignal.h"
#include "slot/SpinSequenceManager.h"

namespace {

// Starts at 1 in each process. The number is used up when the body is built, whether or not the
// request is then sent.
int nextRequestNumber() {
    static int counter = 0;
    return ++counter;
}

// The push service hands out its id some time after launch.
const std::string& pushUserId() {
    static std::string id;
    // Asks again on each call for as long as the id is empty, then keeps the first one it gets.
    if (id.empty()) id = HelperOneSignal::getUserId();
    return id;
}

void addPlayerState(Form& form) {
    UserStoreManager& wallet = UserStoreManager::manager();
    // Each figure is read once into a local, so the fields and the checksum are sure to describe
    // the same values. A balance that changed between two reads would make the server compute a
    // different sum.
    const int counter = nextRequestNumber();
    const float levelStamp = PlexoraBasicGateway::gateway().getLevelStamp();
    const UserMoney coins = wallet.getCoinsAmount();
    const int gems = wallet.getGemsAmount();
    const int bonusPoints = wallet.getBonusPointsAmount();
    const int boosts2x = wallet.getBoostCounts(kBoostType2x);
    const int boosts3x = wallet.getBoostCounts(kBoostType3x);
    const int boosts5x = wallet.getBoostCounts(kBoostType5x);

    form.add("bz_iter", counter)
        .add("bz_appid", tarvol::Application::shared().getApplicationBundleId())
        .add("bz_guid", wallet.getGlobalUserId())
        .add("bz_lvs", levelStamp)
        .add("bz_amc", coins)
        .add("bz_amg", gems)
        .add("bz_ambp", bonusPoints)
        .add("bz_amb2", boosts2x)
        .add("bz_amb3", boosts3x)
        .add("bz_amb5", boosts5x)
        .add("bz_crc", getSimpleCrc(counter, levelStamp, coins.value, gems, bonusPoints, boosts2x, boosts3x, boosts5x));
}

void addOpenMachine(Form& form) {
    const kGameplayId gameplayId = GameplayUI::I().gameplayId;
    // With no machine open these fields are left out altogether, not sent as zeros.
    if (gameplayId == kGameplayUndefined) return;

    const SpinSequenceManager& generator = SpinSequenceManager::manager();
    form.add("bz_gameplay", gameplayId)
        .add("bzg_seqiglh", generator.getHighBetSpinsTotal())
        .add("bzg_seqigph", generator.getHighBetSpinsInGameplay())
        .add("bzg_swsids", generator.serverWinSequences_getActiveIdsForServerSync());
}

void addExtendedFields(Form& form) {
    UserStoreManager& wallet = UserStoreManager::manager();
    PlexoraBasicGateway& levels = PlexoraBasicGateway::gateway();
    form.add("bze_profbld", wallet.profileBuild)
        .add("bze_lvleu", levels.getLevelExperience())
        .add("bze_lvlel", levels.getLimitExperienceForLevel(levels.getLevel()))
        .add("bze_appver", tarvol::Application::shared().getApplicationVersion())
        .add("bze_lang", Localize::getCurrentLandId())
        .add("bze_pltf", tarvol::Helper::getTargetPlatformName())
        .add("bze_dvid", tarvol::Device::shared().getDeviceId())
        .add("bze_osid", pushUserId())
        .add("bze_fxnob", wallet.isFeatureEnabled_noBnrAds())
        .add("bze_fxnoi", wallet.isFeatureEnabled_noIntAds())
        .add("bze_fxnoei", wallet.isFeatureEnabled_noIaeAds())
        .add("bze_adeal", DealsManager::manager().getDeal().id)
        .add("bze_asset", wallet.getAssetBuild())
        .add("bze_shtpl", FacebookManager::manager().getShareTemplatesBuild());
}

} // namespace

std::string buildRequestEnvelope(const std::string& params, bool extended) {
    Form form;
    addPlayerState(form);
    form.append(params);
    addOpenMachine(form);
    // These go last, after the caller's own fields and those of the machine.
    if (extended) addExtendedFields(form);
    return form.text();
}
