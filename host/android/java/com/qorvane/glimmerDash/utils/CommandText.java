// A command text from the game: a JSON object whose members are texts, or objects such as
// "attr". Read whole, so that a text holding quotes, backslashes, control characters or a
// member's name can never be mistaken for another member.
package com.qorvane.glimmerDash.utils;

import java.util.HashMap;
import java.util.Map;

final class CommandText {
    private static final CommandText EMPTY = new CommandText(new HashMap<String, Object>());

    private final Map<String, Object> members;
    private final boolean valid;

    private CommandText(Map<String, Object> members) {
        this.members = members;
        this.valid = !members.isEmpty();
    }

    /** The command, or an empty one (valid() false) when the text is not one JSON object. */
    static CommandText parse(String json) {
        if (json == null) return EMPTY;
        Reader r = new Reader(json);
        try {
            Object value = r.value();
            r.skipSpace();
            if (!(value instanceof CommandText) || r.pos != json.length()) return EMPTY;
            return (CommandText) value;
        } catch (IllegalArgumentException e) {
            return EMPTY;
        }
    }

    boolean valid() {
        return valid;
    }

    /** A text member, "" when absent or not a text. */
    String text(String key) {
        Object v = members.get(key);
        return v instanceof String ? (String) v : "";
    }

    /** An object member, empty when absent or not an object. */
    CommandText object(String key) {
        Object v = members.get(key);
        return v instanceof CommandText ? (CommandText) v : EMPTY;
    }

    private static final class Reader {
        final String s;
        int pos;

        Reader(String s) {
            this.s = s;
        }

        void skipSpace() {
            while (pos < s.length() && " \t\r\n".indexOf(s.charAt(pos)) >= 0) pos++;
        }

        char next() {
            if (pos >= s.length()) throw new IllegalArgumentException("cut short");
            return s.charAt(pos++);
        }

        void expect(char c) {
            skipSpace();
            if (next() != c) throw new IllegalArgumentException("expected " + c);
        }

        Object value() {
            skipSpace();
            if (pos >= s.length()) throw new IllegalArgumentException("no value");
            char c = s.charAt(pos);
            if (c == '{') return object();
            if (c == '"') return string();
            if (c == '[') return array();
            return bare();
        }

        CommandText object() {
            expect('{');
            Map<String, Object> m = new HashMap<String, Object>();
            skipSpace();
            if (pos < s.length() && s.charAt(pos) == '}') {
                pos++;
                return new CommandText(m);
            }
            while (true) {
                skipSpace();
                String key = string();
                expect(':');
                m.put(key, value());
                skipSpace();
                char c = next();
                if (c == '}') return new CommandText(m);
                if (c != ',') throw new IllegalArgumentException("expected , or }");
            }
        }

        // Arrays and bare words (numbers, true, false, null) are read past; no command uses them.
        Object array() {
            expect('[');
            skipSpace();
            if (pos < s.length() && s.charAt(pos) == ']') {
                pos++;
                return null;
            }
            while (true) {
                value();
                skipSpace();
                char c = next();
                if (c == ']') return null;
                if (c != ',') throw new IllegalArgumentException("expected , or ]");
            }
        }

        Object bare() {
            int start = pos;
            while (pos < s.length() && "+-.0123456789eEtruefalsn".indexOf(s.charAt(pos)) >= 0) pos++;
            if (pos == start) throw new IllegalArgumentException("unexpected " + s.charAt(pos));
            return null;
        }

        String string() {
            if (next() != '"') throw new IllegalArgumentException("expected a text");
            StringBuilder out = new StringBuilder();
            while (true) {
                char c = next();
                if (c == '"') return out.toString();
                if (c != '\\') {
                    out.append(c);
                    continue;
                }
                char e = next();
                switch (e) {
                    case '"':
                    case '\\':
                    case '/':
                        out.append(e);
                        break;
                    case 'n':
                        out.append('\n');
                        break;
                    case 'r':
                        out.append('\r');
                        break;
                    case 't':
                        out.append('\t');
                        break;
                    case 'b':
                        out.append('\b');
                        break;
                    case 'f':
                        out.append('\f');
                        break;
                    case 'u':
                        if (pos + 4 > s.length()) throw new IllegalArgumentException("cut short");
                        try {
                            out.append((char) Integer.parseInt(s.substring(pos, pos + 4), 16));
                        } catch (NumberFormatException x) {
                            throw new IllegalArgumentException("bad \\u escape");
                        }
                        pos += 4;
                        break;
                    default:
                        throw new IllegalArgumentException("bad escape \\" + e);
                }
            }
        }
    }
}
