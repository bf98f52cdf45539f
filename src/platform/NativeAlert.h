#pragma once

#include <functional>
#include <string>

// The host's own dialog, with up to three buttons.
class NativeAlert {
public:
    enum ButtonType : int { kButtonFirst = -1, kButtonThird = 0, kButtonSecond = 1 };
    using Callback = std::function<void(int tag, ButtonType button)>;

    // An empty caption means no such button.
    static void showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int tag, Callback callback);

    // Called by the host, which reports the first button as -2, the second as -1 and the third as anything else.
    static void alertDidDismiss(const std::string& alertId, int button);
};
