call DBA.AddUser('clerk', 'Dewi Santoso', 'PLANT1', 'MFG');
call DBA.AddUser('approver1', 'Marta Keller', 'PLANT1', 'MFG');
call DBA.AddUser('approver2', 'Tomas Ribeiro', 'PLANT1', 'MFG');
call DBA.AddUser('supervisor', 'Amina Yusuf', 'PLANT1', 'MFG', access_level => 3);
call DBA.AddUser('viewer', 'Lars Nyberg', 'PLANT1', 'MFG');

update DBA.QZUser set Entity2 = 'SRV', INTrType = 'PTO';

call DBA.GrantRights('clerk', '*', '*');
call DBA.GrantRights('approver1', '*', '*');
call DBA.GrantRights('approver2', '*', '*');
call DBA.GrantRights('supervisor', '*', '*');

call DBA.GrantRights('viewer', '*', 'Access|Preview|Remarks|Additional Remarks');
call DBA.RevokeRights('viewer', 'CreateTrfOrd', 'Access');
