package com.tobbin.wumbly;

// How the host talks to the app: the app registers the native side.
public class WumblyBridge {
    public static native void sendMessage(String object, String method, String argument);
}
