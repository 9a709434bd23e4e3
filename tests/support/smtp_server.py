#!/usr/bin/env python3
"""A mail submission server on 127.0.0.1 for the mail tests: one session.

Prints its port on the first line of stdout, serves one connection the way
a submission server on port 587 does (STARTTLS offered, AUTH PLAIN only
after it; with --no-starttls, AUTH PLAIN in clear), writes what it saw as JSON to --record and exits. Every wait is
bounded by --timeout, so a test never hangs on it.

Usage: smtp_server.py --cert PEM --key PEM --user U --password P --record FILE
                      [--no-starttls] [--timeout S]
"""
import argparse
import base64
import email
import email.policy
import json
import socket
import ssl
import sys


def serve(conn, args, record):
    stream = conn.makefile("rb")

    def send(line):
        conn.sendall((line + "\r\n").encode())

    def read():
        line = stream.readline(65536)
        if not line:
            raise EOFError
        return line.rstrip(b"\r\n").decode("utf-8", "replace")

    send("220 test.invalid ESMTP")
    while True:
        line = read()
        verb = line.split(" ", 1)[0].upper()
        if verb in ("EHLO", "HELO"):
            offers = ["test.invalid"]
            if not record["tls"] and not args.no_starttls:
                offers.append("STARTTLS")
            # Without STARTTLS it plays a careless server that takes a login
            # in clear: a client must refuse to go on.
            if record["tls"] or args.no_starttls:
                offers.append("AUTH PLAIN")
            for offer in offers[:-1]:
                send("250-" + offer)
            send("250 " + offers[-1])
        elif verb == "STARTTLS" and not args.no_starttls and not record["tls"]:
            send("220 go ahead")
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(args.cert, args.key)
            try:
                conn = context.wrap_socket(conn, server_side=True)
            except (ssl.SSLError, OSError) as e:
                record["tls_error"] = str(e)
                return
            stream = conn.makefile("rb")
            record["tls"] = True
        elif verb == "AUTH" and (record["tls"] or args.no_starttls):
            parts = line.split(" ")
            if len(parts) < 2 or parts[1].upper() != "PLAIN":
                send("504 unsupported mechanism")
                continue
            if len(parts) > 2:
                token = parts[2]
            else:
                send("334 ")
                token = read()
            fields = base64.b64decode(token).split(b"\0")
            user, password = fields[-2].decode(), fields[-1].decode()
            record["auth_user"] = user
            if user == args.user and password == args.password:
                record["authenticated"] = True
                send("235 accepted")
            else:
                send("535 credentials rejected")
        elif verb == "MAIL":
            if not record["authenticated"]:
                send("530 authentication required")
                continue
            record["mail_from"] = line.split(":", 1)[1].strip()
            send("250 ok")
        elif verb == "RCPT":
            record["rcpt"].append(line.split(":", 1)[1].strip())
            send("250 ok")
        elif verb == "DATA":
            send("354 go on")
            data = b""
            while True:
                raw = stream.readline(1 << 20)
                if not raw or raw in (b".\r\n", b".\n"):
                    break
                data += raw[1:] if raw.startswith(b"..") else raw
            message = email.message_from_bytes(data, policy=email.policy.default)
            record["subject"] = str(message["Subject"])
            record["from"] = str(message["From"])
            record["to"] = str(message["To"])
            record["date"] = str(message["Date"])
            for part in message.walk():
                if part.is_multipart():
                    continue
                if part.get_filename():
                    record["attachments"].append({
                        "name": part.get_filename(),
                        "type": part.get_content_type(),
                        "data": part.get_content() if part.get_content_maintype() == "text"
                        else part.get_payload(decode=True).decode("utf-8", "replace"),
                    })
                else:
                    record["body"] = part.get_content()
            record["delivered"] = True
            send("250 queued")
        elif verb in ("RSET", "NOOP"):
            send("250 ok")
        elif verb == "QUIT":
            send("221 bye")
            return
        else:
            send("502 not here")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--no-starttls", action="store_true")
    parser.add_argument("--timeout", type=float, default=10)
    args = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(args.timeout)
    print(listener.getsockname()[1], flush=True)

    record = {"tls": False, "authenticated": False, "rcpt": [], "attachments": [], "delivered": False}
    try:
        conn, _ = listener.accept()
        conn.settimeout(args.timeout)
        serve(conn, args, record)
    except (EOFError, OSError, socket.timeout):
        pass
    with open(args.record, "w", encoding="utf-8") as f:
        json.dump(record, f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
