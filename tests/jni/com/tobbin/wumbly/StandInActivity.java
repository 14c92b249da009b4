package com.tobbin.wumbly;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the store build's activity: it records what the app asks and
// answers a rewarded video the way a store's host does, with a message to the
// advertising manager's object.
public class StandInActivity {
    public static Object currentActivity = new StandInActivity();
    public static String platformName = "OPPO";
    public static final List<String> calls = new ArrayList<>();

    public static synchronized String callsSoFar() {
        return String.join("|", calls);
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public void ADShowChaPing() {
        record("ADShowChaPing");
    }

    public void ADShowNative() {
        record("ADShowNative");
    }

    // Reports from another thread, as a video player's callback would.
    public void ADShowReward(String award) throws InterruptedException {
        record("ADShowReward:" + award);
        Thread player = new Thread(() -> WumblyBridge.sendMessage("AdEmpty", "ReceiveRewardFromAndroid", "Reward"));
        player.start();
        player.join();
    }

    public void shareText(String title, String text, String subject) {
        record("shareText:" + title + "/" + text + "/" + subject);
    }

    // What Java sees of a text: its length in UTF-16 units and its first character.
    public void measure(String s) {
        record("measure:" + s.length() + ":" + s.codePointAt(0));
    }

    // Sends a text back as a message, from another thread.
    public void echo(String s) throws InterruptedException {
        Thread sender = new Thread(() -> WumblyBridge.sendMessage("AdEmpty", "echo", s));
        sender.start();
        sender.join();
    }

    public void Broken() {
        throw new IllegalStateException("trouble inside the host");
    }
}
