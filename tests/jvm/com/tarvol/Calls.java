package com.tarvol;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// What the library has asked of this host, and what the host answers: by the method's name, and null unless set.
public final class Calls {
    public static final List<String> heard = new ArrayList<>();
    public static final Map<String, String> answers = new HashMap<>();

    public static String note(String... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        heard.add(method + "(" + String.join("|", arguments) + ")");
        return answers.get(method);
    }
}
