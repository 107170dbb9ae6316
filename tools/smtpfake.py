#!/usr/bin/env python3
"""A real SMTP server on loopback for the mail tests and demos (Debian's python3-aiosmtpd).

With --cert and --key it offers STARTTLS and requires it before MAIL and AUTH; with --plain
it offers no STARTTLS and would take AUTH in the clear (to show that the program never sends
its password there). It prints "PORT <n>" once it listens and runs until its standard input
closes. Every AUTH and every mail is appended to --log as one JSON line:
  {"event": "auth", "tls": true, "ok": true, "mechanism": "PLAIN"}
  {"event": "mail", "tls": true, "auth": true, "mail_from": ..., "rcpt": [...], "subject": ...,
   "to": ..., "body": ..., "attachments": [{"name": ..., "jpeg": true, "size": ...}]}
With --save-dir each attachment is also written there under its own name.
"""
import argparse
import email
import json
import os
import socket
import ssl
import sys
from email import policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("--log", required=True, help="file the JSON lines are appended to")
parser.add_argument("--cert", help="certificate (PEM) offered after STARTTLS")
parser.add_argument("--key", help="its private key (PEM)")
parser.add_argument("--plain", action="store_true", help="offer no STARTTLS")
parser.add_argument("--user", default="", help="the only account AUTH accepts")
parser.add_argument("--password", default="", help="its password")
parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: a free one)")
parser.add_argument("--save-dir", help="folder the attachments are written to")
args = parser.parse_args()
if not args.plain and not (args.cert and args.key):
    parser.error("--cert and --key are needed unless --plain is given")

log = open(args.log, "a", buffering=1, encoding="utf-8")


def note(**kw):
    log.write(json.dumps(kw, ensure_ascii=False) + "\n")


class Handler:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.original_content or envelope.content, policy=policy.default)
        body = msg.get_body(preferencelist=("plain",))
        attachments = []
        for part in msg.iter_attachments():
            data = part.get_payload(decode=True) or b""
            name = part.get_filename()
            attachments.append({"name": name, "jpeg": data[:3] == b"\xff\xd8\xff", "size": len(data)})
            if args.save_dir and name and os.path.basename(name) == name:
                with open(os.path.join(args.save_dir, name), "wb") as f:
                    f.write(data)
        note(event="mail", tls=session.ssl is not None, auth=bool(session.authenticated), mail_from=envelope.mail_from,
             rcpt=envelope.rcpt_tos, subject=str(msg["subject"]), to=str(msg["to"]),
             body=body.get_content() if body is not None else "", attachments=attachments)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login.decode() == args.user and auth_data.password.decode() == args.password
    note(event="auth", tls=session.ssl is not None, ok=ok, mechanism=mechanism)
    return AuthResult(success=ok)


port = args.port
if port == 0:
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
kwargs = dict(authenticator=authenticator)
if args.plain:
    kwargs.update(auth_require_tls=False)
else:
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(args.cert, args.key)
    kwargs.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
print("PORT", port, flush=True)
sys.stdin.read()
controller.stop()
