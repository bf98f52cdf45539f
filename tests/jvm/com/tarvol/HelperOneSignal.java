package com.tarvol;

public final class HelperOneSignal {
    static String getUserId() { return Calls.note(); }
}
