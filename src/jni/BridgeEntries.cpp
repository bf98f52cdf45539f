// The native methods through which the host's services report their results.

#include "jni/Entry.h"
#include "jni/JavaString.h"
#include "platform/FacebookGateway.h"
#include "platform/NativeAlert.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"

// Each of these forwards com.tarvol.<javaClass>.<method> to the gateway's method of the same name.
#define FORWARD(javaClass, Gateway, method)                                   \
    JAVA_ENTRY void Java_com_tarvol_##javaClass##_##method(JNIEnv*, jclass) { \
        enterGame([] { Gateway::gateway().method(); });                       \
    }
// The text is converted inside the work, so nothing is read from Java before the launch. The
// captured env and string reference belong to the current native call; they are still valid there
// because enterGame runs the work before that call returns, and they must not be kept for later. A
// null text arrives at the gateway as an empty string.
#define FORWARD_TEXT(javaClass, Gateway, method)                                                \
    JAVA_ENTRY void Java_com_tarvol_##javaClass##_##method(JNIEnv* env, jclass, jstring text) { \
        enterGame([=] { Gateway::gateway().method(fromJava(*env, text)); });                    \
    }

// The pasted name is what the virtual machine looks up, and a plain underscore in it stands for a
// dot: this line defines the native method of com.tarvol.Nimbrel.AdRewardedVideo. Renaming a
// gateway's method therefore renames the exported function too, and the static native method on
// the Java side has to follow.
FORWARD(Nimbrel_AdRewardedVideo, NimbrelGateway, didCompleteRewardedVideo)
FORWARD(Nimbrel_AdRewardedVideo, NimbrelGateway, didFailedRewardedVideo)
FORWARD(Nimbrel_AdBanner, NimbrelGateway, notifyBannerDidLoaded)
FORWARD(Nimbrel_AdBanner, NimbrelGateway, notifyBannerFailedToLoad)

FORWARD(InAppPurchase_Gateway, StoreKitGateway, notifyPurchaseDidSuccessComplete)
FORWARD(InAppPurchase_Gateway, StoreKitGateway, notifyPurchaseDidFailed)

FORWARD(Facebook_Gateway, FacebookGateway, onLoginSuccess)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onLoginFailed)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onRequestProfileMe)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onFetchFriends)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onRequestInvitableFriendsSuccess)
FORWARD(Facebook_Gateway, FacebookGateway, onRequestInvitableFriendsFailed)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onInviteFriendsWithInviteIdsSuccess)
FORWARD(Facebook_Gateway, FacebookGateway, onInviteFriendsWithInviteIdsFailed)
FORWARD(Facebook_Gateway, FacebookGateway, onShareMessageSuccess)
FORWARD_TEXT(Facebook_Gateway, FacebookGateway, onShareMessageFailed)

JAVA_ENTRY void Java_com_tarvol_NativeAlert_alertDidDismiss(JNIEnv* env, jclass, jstring alertId, jint button) {
    // The id is turned into the game's UTF-8 first, while the button's number goes on unchanged.
    enterGame([=] { NativeAlert::alertDidDismiss(fromJava(*env, alertId), button); });
}
