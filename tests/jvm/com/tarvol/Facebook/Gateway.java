package com.tarvol.Facebook;

import com.tarvol.Calls;

public final class Gateway {
    static String execute(String command, String a1, String a2, String a3, String a4, String a5) {
        return Calls.note(command, a1, a2, a3, a4, a5);
    }

    public static native void onLoginSuccess();
    public static native void onLoginFailed(String error);
    public static native void onRequestProfileMe(String json);
    public static native void onFetchFriends(String json);
    public static native void onRequestInvitableFriendsSuccess(String json);
    public static native void onRequestInvitableFriendsFailed();
    public static native void onInviteFriendsWithInviteIdsSuccess(String json);
    public static native void onInviteFriendsWithInviteIdsFailed();
    public static native void onShareMessageSuccess();
    public static native void onShareMessageFailed(String error);
}
