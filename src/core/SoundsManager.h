#pragma once

#include <string>

// The switch for all sound, and effects and music by name. The named operations play what the open machine has chosen
// for the occasion in `GameplayUI`. An empty name never plays and never loads.
class SoundsManager {
public:
    static SoundsManager& manager();

    bool isSoundsEnabled() const { return soundsEnabled; }
    void setIsSoundsEnabled(bool isEnabled);

    // Loops. Music that is already playing is kept.
    void bgMusicPlay(const std::string& name);
    void bgMusicStop();
    void bgMusicMute();
    void bgMusicUnmute();

    // Playing answers the effect's id, or 0 for silence. A list is names with ";" between them.
    static std::string getEffectFilepath(const std::string& name);
    unsigned playEffect(const std::string& name, float gain = 1, bool loop = false);
    unsigned playEffectFromList(const std::string& names, float gain = 1, bool loop = false);
    void preloadEffect(const std::string& names);
    void unloadEffect(const std::string& name);
    void stopEffect(unsigned id);
    void stopAllEffects();
    static std::string pasteIndex(const std::string& name, int index);

    void SysPreload();
    void GpPreload();

    void SysPlayClickOnButton();
    void SysPlayClickOnPaytableButton();
    void SysPlayBoostUse(float gain);
    void SysPlayBoostCoinsInc();
    void SysPlayFlyObjectDidArrive();
    void SysPlayDidUnlockGameplay();
    void SysPlayShowRewardNotification();
    void SysPlayShowRewardBigWinNotification();
    void SysPlayShowRewardLevelUpNotification();
    void SysPlayShowRewardLoseNotification();
    void SysPlayShowRewardUnlockNotification();
    void SysPlayShowRewardFreeSpinsNotification();
    void SysPlayShowRewardAnyCurrencyNotification();
    void SysPlayPokerCardDoTurn();
    void SysPlaySlideObject();
    void SysPlayBonusMoneyTick();

    void GpPlayGameplayLaunched();
    void GpPlayShowWinLinesAfterAllSound();
    void GpPlaySlotMachineFxScaleByWave();
    void GpPlayClickOnSlotMachineControlButton();
    void GpPlayClickOnDoubleWinButton();
    void GpPlayDoubleGameGoodCase();
    void GpPlayDoubleGameBadCase();
    void GpPlayShowPersonBigWin();
    void GpPlayGameplaySpec_PushRightOnWin_PushRight();
    void GpPlayGameplaySpec_PushRightOnWin_Complete();
    void GpPlayGameplaySpec_Cascade_onRemoveIteration();
    void GpPlayGameplaySpec_Cascade_onComplete();
    void GpPlayAutoSpinMusic();
    void GpStopAutoSpinMusic();

    void GpPlaySlotMachineSpinStart(bool first);
    void GpPlaySlotMachineSpinStopAll();
    void GpPlaySlotMachineSpinStopOneColumn();

    // False when the machine has no sound for such a column.
    bool GpPlaySlotMachineSpinStopColumnWithBonus();
    bool GpPlaySlotMachineSpinStopColumnWithScatter();
    bool GpPlaySlotMachineSpinStopColumnWithWild();
    bool GpPlaySlotMachineSpinStopColumnWithJackpot();

private:
    // The columns that have stopped with each special symbol since the spin began.
    struct ColumnStops {
        int bonus = 0;
        int scatter = 0;
        int wild = 0;
        int jackpot = 0;
    };

    SoundsManager() { init(); }
    void init();
    void applyMusicVolume();
    bool playColumnStop(const std::string& name, int& count);

    bool soundsEnabled = true;
    float musicVolume = 1;
    unsigned spinStartEffectId = 0;
    ColumnStops columnStops;
};
