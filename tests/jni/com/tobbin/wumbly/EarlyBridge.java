package com.tobbin.wumbly;

// A bridge no host has bound: what a host's message meets before the app has
// made its host, unless the library bound it as it loaded.
public class EarlyBridge {
    public static native void sendMessage(String object, String method, String argument);

    // Whether a message could be sent at all.
    public static boolean trySend() {
        try {
            sendMessage("AdEmpty", "ReceiveRewardFromAndroid", "Reward");
            return true;
        } catch (UnsatisfiedLinkError e) {
            return false;
        }
    }
}
