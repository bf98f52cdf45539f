package com.tarvol;

public final class Device {
    static String getDeviceAttrByKey(String key) { return Calls.note(key); }
}
