package com.tarvol.InAppPurchase;

import com.tarvol.Calls;

public final class Gateway {
    static String startSession(String productIds) { return Calls.note(productIds); }
    static String isProductsAvailable(String nothing) { return Calls.note(nothing); }
    static String getProductPrice(String productId) { return Calls.note(productId); }
    static String payForProduct(String productId) { return Calls.note(productId); }

    public static native void notifyPurchaseDidSuccessComplete();
    public static native void notifyPurchaseDidFailed();
}
