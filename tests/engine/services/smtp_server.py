"""A mail server on loopback for the mail client's tests: smtp_server.py FOLDER tls|plain.

Prints its port, then serves until its input is closed. A delivered message is decoded by Python's own mail parser and
left in FOLDER as `headers` and `body`; `login` appears there as soon as a client has sent a password.
"""

import asyncio
import email
import email.policy
import logging
import pathlib
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])
offers_tls = sys.argv[2] == "tls"


def make_tls_context():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def authenticate(_server, _session, _envelope, _mechanism, login):
    (folder / "login").write_bytes(login.login)
    return AuthResult(success=login.password == b"open sesame", handled=False)


class Inbox:
    async def handle_DATA(self, _server, _session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        headers = [f"Envelope: {envelope.mail_from} to {' '.join(envelope.rcpt_tos)}"]
        headers += [f"{name}: {value}" for name, value in message.items()]
        (folder / "headers").write_text("\n".join(headers) + "\n")
        (folder / "body").write_bytes(message.get_body().get_content().encode())
        return "250 OK"


async def serve():
    context = make_tls_context() if offers_tls else None
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Inbox(), hostname="test", tls_context=context, authenticator=authenticate, auth_required=True,
                     auth_require_tls=offers_tls), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
