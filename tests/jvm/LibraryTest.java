import com.tarvol.Calls;
import com.tarvol.Engine;
import com.tarvol.NativeAlert;

// Runs the library as it ships, from its launch to the lobby and out through the exit alert. Arguments: the library
// and a data folder.
public final class LibraryTest {
    static void playUntil(String call) {
        for (int frame = 0; Calls.heard.stream().noneMatch(heard -> heard.startsWith(call)); ++frame) {
            if (frame == 300) throw new AssertionError("no " + call + " in " + Calls.heard);
            Engine.frame(0.1);
        }
        for (int frame = 0; frame < 4; ++frame) Engine.frame(0.1);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        Calls.answers.put("getApplicationBundleId", "com.tarvol.orvelle");
        Calls.answers.put("showNativeAlert", "exit");

        String error = Engine.launch("build/assets", arguments[1], "missing.json", "en", 640, 360, false);
        if (error == null || !error.contains("missing.json")) throw new AssertionError(error);
        error = Engine.launch("build/assets", arguments[1], "build/settings.json", "en", 640, 360, false);
        if (error != null) throw new AssertionError(error);

        playUntil("startSession(com.tarvol.");
        playUntil("logAppView(MainMenu");
        Engine.setInBackground(true);
        Engine.setInBackground(false);
        Engine.touch(0, 1, 180);
        Engine.touch(2, 1, 180);
        Engine.backKey();
        playUntil("showNativeAlert(Exit Orvelle?");
        NativeAlert.alertDidDismiss("exit", -1);
        playUntil("the end of the process");
    }
}
