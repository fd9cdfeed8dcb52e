#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the installer's WiX source for wixl from the program's folder: every file of the folder
# into Program Files\Vertilada for the whole machine, the program with its icon in the Start menu,
# an entry under "Programs and Features" that removes it again, and an older version replaced in
# place. Each component's GUID follows from its path, so that one file keeps one GUID across
# versions, as Windows Installer wants. The installer's own names are in Latin letters: wixl
# 0.101 writes every text with other letters as an empty one (a folder, a shortcut, the product's
# name all nameless), so Cyrillic stays inside the program.
#   make-wxs.py --folder DIR --version X.Y --manufacturer NAME --output FILE.wxs
import argparse
import os
import uuid
from xml.sax.saxutils import quoteattr

# The one GUID of the product across all its versions: an MSI with it replaces an older one.
UPGRADE_CODE = "6c3f8e0a-3a1d-4f8e-9b57-0d5c2a4b7e11"
NAMESPACE = uuid.UUID(UPGRADE_CODE)

parser = argparse.ArgumentParser()
parser.add_argument("--folder", required=True)
parser.add_argument("--version", required=True)
parser.add_argument("--manufacturer", required=True)
parser.add_argument("--output", required=True)
args = parser.parse_args()


def ident(prefix, relative):
    return prefix + "_" + uuid.uuid5(NAMESPACE, relative).hex[:24]


def guid(relative):
    return str(uuid.uuid5(NAMESPACE, relative)).upper()


lines = []
components = []


def source(path):
    """The path as wixl wants it: relative to the folder of the .wxs, where it runs."""
    return os.path.relpath(path, os.path.dirname(os.path.abspath(args.output)))


def directory(path, relative, depth):
    pad = "  " * depth
    for name in sorted(os.listdir(path)):
        full = os.path.join(path, name)
        rel = f"{relative}/{name}" if relative else name
        if os.path.isdir(full):
            lines.append(f"{pad}<Directory Id={quoteattr(ident('d', rel))} Name={quoteattr(name)}>")
            directory(full, rel, depth + 1)
            lines.append(f"{pad}</Directory>")
            continue
        cid = "program" if rel == "vertilada.exe" else ident("c", rel)
        components.append(cid)
        fid = "vertilada.exe" if rel == "vertilada.exe" else ident("f", rel)
        lines.append(f"{pad}<Component Id={quoteattr(cid)} Guid={quoteattr(guid(rel))} Win64=\"yes\">")
        lines.append(f"{pad}  <File Id={quoteattr(fid)} Name={quoteattr(name)} "
                     f"Source={quoteattr(source(full))} KeyPath=\"yes\"/>")
        lines.append(f"{pad}</Component>")


directory(args.folder, "", 5)
version = args.version if args.version.count(".") >= 2 else args.version + ".0"
icon = source(os.path.join(args.folder, "vertilada.ico"))
components.append("startmenu")
refs = "\n".join(f"      <ComponentRef Id={quoteattr(c)}/>" for c in components)
files = "\n".join(lines)
text = f"""<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Vertilada" Language="1049" Version="{version}"
           Manufacturer={quoteattr(args.manufacturer)} UpgradeCode="{UPGRADE_CODE.upper()}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Languages="1049" Manufacturer={quoteattr(args.manufacturer)}
             Description="Vertilada {args.version}"
             Comments="Five mini-programs in one window. GPL-3.0-or-later."/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of Vertilada is installed already."/>
    <Media Id="1" Cabinet="vertilada.cab" EmbedCab="yes"/>
    <Icon Id="vertilada.ico" SourceFile={quoteattr(icon)}/>
    <Property Id="ARPPRODUCTICON" Value="vertilada.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Vertilada">
{files}
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="startmenu" Guid="{guid('start menu')}" Win64="yes">
          <Shortcut Id="startmenu" Name="Vertilada" Description="Five mini-programs in one window"
                    Target="[INSTALLDIR]vertilada.exe" WorkingDirectory="INSTALLDIR"
                    Icon="vertilada.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Vertilada" Name="startmenu" Type="integer"
                         Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="program" Title="Vertilada" Level="1">
{refs}
    </Feature>
  </Product>
</Wix>
"""
with open(args.output, "w", encoding="utf-8") as f:
    f.write(text)
