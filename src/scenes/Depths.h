#pragma once

// What lies above what on a scene.
enum kZOrder : int {
    kZOrderBackground = 0,
    kZOrderContent = 1000, // the lobby's list, a minigame, a reward scene's popup
    kZOrderLobbyPanels = 1002,
    kZOrderReels = 2000,
    kZOrderSnow = 2001,
    kZOrderPersonDimmer = 2500,
    kZOrderPerson = 2501,
    kZOrderBottomBar = 3000,
    kZOrderRulesbook = 5000,
    kZOrderReward = 7000,
    kZOrderTopBar = 8000,
    kZOrderFlyObjects = 9000,
    kZOrderMsgBox = 10000, // also the unlock box and the piggy bank
    kZOrderMiniBanner = 999'999,
    kZOrderLocker = 999'999'999, // also the daily board, the deal popup and the rate prompt
    kZOrderNotification = 1'000'001'000,
};
