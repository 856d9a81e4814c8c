package harness;

/** Loads the game's library and keeps a list of the calls that reach Java. */
public class Harness {
  private static final StringBuilder calls = new StringBuilder();

  static void load(String library) { System.load(library); }

  public static void record(String method, Object... arguments) {
    calls.append(method);
    for (Object argument : arguments) calls.append('|').append(argument);
    calls.append('\n');
  }

  /** The calls since the last time, one a line. */
  static String takeCalls() {
    String lines = calls.toString();
    calls.setLength(0);
    return lines;
  }
}
